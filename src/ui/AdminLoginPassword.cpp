#include "ui/AdminLoginPassword.h"

#include "config/AdminLoginBindings.h"
#include "ui/Latin1.h"

namespace {

// Trimmed as the program trims every text: characters 0 to 32 at both ends.
QString trimmedPassword(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from].unicode() <= 32)
        ++from;
    while (to > from && text[to - 1].unicode() <= 32)
        --to;
    return text.mid(from, to - from);
}

// The files are single-byte text: a character beyond it would come back
// as "?".
bool survivesTheFiles(const QString& password)
{
    return fitsLatin1(password) && PasswordSurvivesTheFiles(latin1(password));
}

} // namespace

// The password step: asked, checked and asked a second time without being
// shown; nothing when either entry is cancelled.
std::optional<std::string> AskAdminLoginPassword(Dialogs& dialogs, const QString& remembered)
{
    const QString caption = QStringLiteral("Tessavox - Capture Password");
    const QString label = QStringLiteral("Game Server Password:");
    for (;;) {
        const std::optional<QString> entry = dialogs.inputPassword(caption, label, remembered);
        if (!entry)
            return std::nullopt;
        const QString password = trimmedPassword(*entry);
        if (password.isEmpty()) {
            dialogs.showMessage(Dialogs::MessageKind::Error,
                                QStringLiteral("The password can not be blank!"));
            continue;
        }
        if (!survivesTheFiles(password)) {
            dialogs.showMessage(
                Dialogs::MessageKind::Error,
                QStringLiteral("The password can not contain \";\", \"|\", a double quote, a control "
                               "character or a character outside the Western European (Latin-1) set: "
                               "the game's configuration file could not keep it.\n\r\n\rPlease enter "
                               "another password."));
            continue;
        }
        const std::optional<QString> again =
            dialogs.inputPassword(caption, QStringLiteral("Type the password again:"), QString());
        if (!again)
            return std::nullopt;
        if (trimmedPassword(*again) != password) {
            dialogs.showMessage(
                Dialogs::MessageKind::Error,
                QStringLiteral("The two passwords you entered do not match.\n\r\n\rPlease enter the "
                               "password again."));
            continue;
        }
        return latin1(password);
    }
}

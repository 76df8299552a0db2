#pragma once

#include "ui/Dialogs.h"

#include <QString>
#include <optional>
#include <string>

// The admin login wizard's password step: asked (offering the remembered
// password), trimmed, checked that the files can keep it, and asked a second
// time to confirm, without ever being shown. Nothing when either entry is
// cancelled.
std::optional<std::string> AskAdminLoginPassword(Dialogs& dialogs, const QString& remembered);

/*
 * Takes the player's configuration file from its first check through backup and working copy to
 * the write-back. The bytes as loaded tie the steps together: they fill the working copy and the
 * backup, and PlanWriteBack compares the disk with them to tell whether the file changed
 * meanwhile. CommitWriteBack returns the bytes that take their place for the next round.
 */
#include "config/UserConfiguration.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/IniMerge.h"
#include "config/IniParser.h"
#include "config/IniSnapshot.h"
#include "config/IniSyntax.h"
#include "config/PlayerInfo.h"
#include "config/StringList.h"
#include "config/WorkingCopy.h"
#include "config/unitGlobals.h"
#include "platform/PathConversion.h"

#include <filesystem>
#include <system_error>

namespace userconfig {

Validity CheckUserConfiguration(const std::string& path)
{
    // Asked first, so that an absent file is told apart from one that lacks the sections.
    if (!fileio::fileExists(path))
        return Validity::Missing;
    const IniSnapshot candidate(path);
    if (!candidate.SectionExists(kDefaultPlayerSection) || !candidate.SectionExists(kInputSectionName))
        return Validity::InvalidFormat;
    return Validity::Valid;
}

std::string ReadUserConfiguration(const std::string& path)
{
    std::string bytes;
    if (!fileio::readFile(path, bytes))
        throw Error("Cannot open file " + path);
    return bytes;
}

std::string MakeWorkingCopy(WorkingCopy& workingCopy, const std::string& bytesAsLoaded)
{
    StringList& lines = workingCopy.lines();
    lines.setText(bytesAsLoaded);
    std::string contents = lines.text();
    // A file that names no voice gets the default one, in the same write.
    if (IniSnapshot(IniSnapshot::Contents{contents}).ReadString(kDefaultPlayerSection, "voice", "").empty()) {
        if (std::optional<iniparser::Splice> splice =
                iniparser::valueSplice(contents, kDefaultPlayerSection, "voice", playerinfo::kDefaultVoice)) {
            const std::vector<iniparser::Splice> splices{std::move(*splice)};
            std::string withVoice;
            for (std::string_view piece : iniparser::splicedPieces(contents, splices))
                withVoice += piece;
            contents = std::move(withVoice);
            // The list is filled again so that it holds the same lines as the file written below.
            lines.setText(contents);
        }
    }
    // The working copy holds the admin login's password in clear, as the
    // game needs it: it is the player's alone to read.
    fileio::replaceFile(workingCopy.FileName(), contents, "Cannot create file " + workingCopy.FileName(),
                        fileio::Access::OwnerOnly);
    // The view is opened only once the file holds the new contents.
    workingCopy.open();
    // Read again rather than kept from above, as the default may have been put in since.
    return IniSnapshot(IniSnapshot::Contents{std::move(contents)})
        .ReadString(kDefaultPlayerSection, "voice", "");
}

Backup MakeBackupOnce(const std::string& path, const std::string& bytesAsLoaded)
{
    const std::string folder = ExtractFileDir(path);
    const std::string backupName = "backup-" + ExtractFileName(path);
    // Gives the name as it stands on disk, which may differ in letter case from backupName.
    if (std::optional<std::string> existing = fileio::findFileIgnoringCase(folder, backupName))
        return {*existing, false};
    const std::string backupPath = folder + kPathSeparator + backupName;
    fileio::replaceFileLike(path, backupPath, bytesAsLoaded, "Cannot create file " + backupPath,
                            fileio::Durability::Synced);
    return {backupName, true};
}

WriteBackPlan PlanWriteBack(const std::string& path, const std::string& bytesAsLoaded,
                            const StringList& workingLines)
{
    WriteBackPlan plan;
    if (!fileio::readFile(path, plan.onDisk)) {
        // A failed read alone does not say whether the file is gone. The error_code form keeps the
        // check itself from throwing.
        std::error_code ec;
        if (std::filesystem::exists(platform::toPath(path), ec))
            throw Error("Cannot open file " + path);
        plan.kind = WriteBackPlan::Kind::FileGone;
        return plan;
    }
    if (plan.onDisk == bytesAsLoaded) {
        plan.kind = WriteBackPlan::Kind::Overwrite;
        plan.lines = workingLines;
        plan.onDisk.clear();
        return plan;
    }
    // A three-way merge: the loaded bytes are the common base, the working copy is our side and
    // the disk is theirs.
    StringList base, theirs;
    base.setText(bytesAsLoaded);
    theirs.setText(plan.onDisk);
    inimerge::Outcome merged = inimerge::merge(base, workingLines, theirs);
    // When the merge gives exactly the bytes on disk, a write would change nothing. This must come
    // before the lines are moved out of merged below.
    plan.kind =
        merged.lines.text() == plan.onDisk ? WriteBackPlan::Kind::KeepTheirs : WriteBackPlan::Kind::Merge;
    plan.lines = std::move(merged.lines);
    plan.changedOnBothSides = std::move(merged.changedOnBothSides);
    return plan;
}

// The plan's kind is not checked here, so the caller must keep to Overwrite and Merge: a FileGone
// plan carries an empty list. If the save throws, nothing is returned and the caller's earlier
// bytes remain the base.
std::string CommitWriteBack(const std::string& path, const WriteBackPlan& plan)
{
    plan.lines.SaveToFile(path, fileio::Access::Default, fileio::Durability::Synced);
    return plan.lines.text();
}

} // namespace userconfig

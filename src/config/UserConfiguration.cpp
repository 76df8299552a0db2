/*
 * Checks a player's configuration file, reads its bytes, makes a working copy and a backup from
 * them, and later writes the edits back. The bytes from ReadUserConfiguration are what
 * MakeWorkingCopy, MakeBackupOnce and PlanWriteBack expect as bytesAsLoaded. PlanWriteBack changes
 * nothing on disk; it returns a plan, which CommitWriteBack then writes.
 */
#include "config/UserConfiguration.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/IniMerge.h"
#include "config/IniSyntax.h"
#include "config/PlayerInfo.h"
#include "config/WorkingCopy.h"
#include "config/unitGlobals.h"
#include "platform/PathConversion.h"

#include <filesystem>
#include <system_error>

namespace userconfig {

Validity CheckUserConfiguration(const std::string& path)
{
    if (!fileio::fileExists(path))
        return Validity::Missing;
    const IniFile candidate(path);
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
    // The lines must be saved before open, because the INI view works on the file and not on the
    // line list. A default voice written below goes through the view, so the line list lacks it
    // until ReloadLines.
    workingCopy.lines().setText(bytesAsLoaded);
    workingCopy.SaveLines();
    workingCopy.open();
    IniFile& ini = *workingCopy.iniFile();
    if (ini.ReadString(kDefaultPlayerSection, "voice", "").empty())
        ini.WriteString(kDefaultPlayerSection, "voice", std::string(playerinfo::kDefaultVoice));
    return ini.ReadString(kDefaultPlayerSection, "voice", "");
}

Backup MakeBackupOnce(const std::string& path, const std::string& bytesAsLoaded)
{
    const std::string folder = ExtractFileDir(path);
    const std::string backupName = "backup-" + ExtractFileName(path);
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
        // A failed read alone does not tell a locked file from a removed one, so the path is
        // looked up before the plan becomes FileGone.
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
    StringList base, theirs;
    base.setText(bytesAsLoaded);
    theirs.setText(plan.onDisk);
    inimerge::Outcome merged = inimerge::merge(base, workingLines, theirs);
    // A merge that gives the text already on disk has nothing to write. The comparison must come
    // before merged.lines is moved into the plan.
    plan.kind =
        merged.lines.text() == plan.onDisk ? WriteBackPlan::Kind::KeepTheirs : WriteBackPlan::Kind::Merge;
    plan.lines = std::move(merged.lines);
    plan.changedOnBothSides = std::move(merged.changedOnBothSides);
    return plan;
}

std::string CommitWriteBack(const std::string& path, const WriteBackPlan& plan)
{
    // The plan's kind is not looked at here, and a FileGone plan holds no lines, so the caller
    // must sort the kinds out first.
    plan.lines.SaveToFile(path, fileio::Access::Default, fileio::Durability::Synced);
    return plan.lines.text();
}

} // namespace userconfig

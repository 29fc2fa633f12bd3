/*
 * Turns what the settings, scan and launch layers report into warnings and information boxes
 * through one window's Dialogs; "\r" breaks the lines of a message. unreadable_ and unsaved_ refer
 * to sets owned by the shared Told. A file that keeps failing to read or save is therefore told of
 * once until a read or save of it succeeds, whichever window asks. The scan and launch notices
 * keep no such memory and speak every time they are called.
 */
#include "shell/notices.h"

#include "core/texts.h"
#include "launch/batch_file.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"

namespace arvok {

using settings_io::FileState;
using settings_io::SaveStop;

void Notices::read(const std::string& path, FileState state) {
    // A good read forgets the path, so a later failure to read it is told of again.
    if (state == FileState::Read)
        unreadable_.erase(path);
    // insert(...).second is true only when the path was not yet in the set, so an unreadable path
    // is told of once. States other than Read and Unreadable change nothing.
    if (state == FileState::Unreadable && unreadable_.insert(path).second)
        tellUnreadable(path);
}

bool Notices::saved(const settings_io::SettingsSave& save, Report report) {
    switch (save.stop) {
    case SaveStop::None:
        // A successful save forgets the path, so the next failed save of that file is told of
        // again.
        unsaved_.erase(save.path);
        break;
    case SaveStop::CannotKeep:
        cannotKeep(*save.refused, "The settings were not saved.");
        break;
    case SaveStop::FoundUnreadable:
        // Goes through read(), so a file found unreadable while saving also falls under the
        // once-per-path rule.
        read(save.path, FileState::Unreadable);
        break;
    case SaveStop::KnownUnreadable:
        // Already known to be unreadable: it is told of again only when the user asked for the
        // save.
        if (report == Report::EachTime)
            tellUnreadable(save.path);
        break;
    case SaveStop::WriteFailed:
        // Told of on the first failure for this path, or every time when the user asked for the
        // save. The path stays in unsaved_ until a save succeeds.
        if (unsaved_.insert(save.path).second || report == Report::EachTime)
            tellNotSaved(save.path, save.why);
        break;
    case SaveStop::NoGame:
        break;
    }
    return save.saved();
}

bool Notices::written(const std::string& path, const SaveResult& result) {
    // Keeps no memory of paths: every failed write is told of.
    if (!result.saved)
        tellNotSaved(path, result.why);
    return result.saved;
}

void Notices::cannotKeep(const settings_io::CannotKeep& value, const char* outcome) {
    dialogs_.message(value.what + "\r" + PathText(value.value) +
                         "\rcannot be kept in the settings file: it holds " + value.holds + ". " +
                         outcome,
                     MsgStyle::Warning);
}

void Notices::gameMissing() {
    dialogs_.message(texts::testoNoRomInDataFile, MsgStyle::Warning);
}

void Notices::noDataFile() {
    dialogs_.message(texts::testoNoDataFile, MsgStyle::Warning);
}

void Notices::scanned(Emu emu, const ScanRequest& request, const ScanResult& result) {
    // Only the first of these three cases is told. When nothing was written and nothing failed,
    // nothing is said.
    if (result.dataFileUnreadable) {
        noDataFile();
    } else if (!result.notWritten.empty()) {
        dialogs_.message("The scan file could not be written:\r" + PathText(result.notWritten),
                         MsgStyle::Warning);
    } else if (result.written) {
        std::string text =
            std::to_string(result.found) + " Roms found in:\r" + PathText(request.romPath);
        // The second ROM folder is named only for sections that have one.
        if (Section(emu).hasAltRomPath)
            text += "\rand\r" + PathText(request.altRomPath);
        dialogs_.message(text, MsgStyle::Information);
    }
}

void Notices::tell(const LaunchProblem& problem) {
    using Kind = LaunchProblem::Kind;
    switch (problem.kind) {
    case Kind::GameMissing:
        gameMissing();
        break;
    case Kind::NoDataFile:
        noDataFile();
        break;
    case Kind::ProgramMissing:
        dialogs_.message(texts::testoEmuNotFound, MsgStyle::Warning, problem.title);
        break;
    case Kind::CannotStart:
        dialogs_.message(CannotStart(PathText(problem.program) + "\r" + problem.why),
                         MsgStyle::Warning);
        break;
    case Kind::SetMissing:
        dialogs_.message(texts::testoRomNotFound, MsgStyle::Warning, problem.title);
        break;
    case Kind::NotCopied:
        dialogs_.message(problem.zip + " was found in\r" + PathText(problem.from) +
                             "\rbut could not be copied into the emulator's ROM folder\r" +
                             PathText(problem.to) + "\r" + problem.why + ".",
                         MsgStyle::Warning);
        break;
    case Kind::NotRun:
        dialogs_.message(problem.why, MsgStyle::Warning);
        break;
    }
}

bool Notices::useSetThere(const std::string& set) {
    // Only an explicit Yes uses the set; any other answer means no.
    return dialogs_.message(set + ": " + texts::testoRomAlreadyExist, MsgStyle::WarningYesNo) ==
           Answer::Yes;
}

void Notices::tellUnreadable(const std::string& path) {
    dialogs_.message("The settings file\r" + PathText(path) +
                         "\rcould not be read. Default settings are used, and nothing is saved "
                         "over that file.",
                     MsgStyle::Warning);
}

void Notices::tellNotSaved(const std::string& path, const std::string& why) {
    dialogs_.message("The settings could not be saved in\r" + PathText(path) + "\r" + why + ".",
                     MsgStyle::Warning);
}

} // namespace arvok

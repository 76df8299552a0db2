#pragma once

#include "config/StringList.h"

#include <string>
#include <vector>

// A three-way merge of INI files, key by key, for the player's User.ini that
// the game rewrites when it exits while Tessavox holds a working copy of it.
//
// base is the file as Tessavox loaded it, ours the working copy, theirs the
// file as it is on disk now. Tessavox's own changes are the keys whose lines
// in ours differ from their lines in base (changed, added or deleted); they
// are applied onto theirs, and every other line of theirs stays as it is,
// so whatever the game changed meanwhile is kept. A key both sides changed
// takes Tessavox's lines: for the [Engine.Input] bindings the player just
// made in Tessavox, that is what the player asked for.
//
// Lines are read as IniFile reads them (iniparser::parseLine), and keys match
// as it matches them: section and key names regardless of the case of A to Z,
// trimmed. A key that occurs more than once in a section is one entry whose
// value is the list of its lines: when Tessavox changed that list, its lines
// take the places of the key's lines in theirs (extra ones are dropped,
// missing ones added after the last). A key Tessavox added goes after the
// last line of its section in theirs, or, when theirs lacks the section, into
// a section added at the end. Lines that are no key (comments, blank lines,
// headers) follow theirs.
//
// Keys match by their text alone; the merged file keeps theirs' bytes: each
// line ends as the line of theirs it stands in for (a last line without line
// end stays so), and lines added end with theirs' line end for new lines.
namespace inimerge {

struct Outcome
{
    // The merged file, one entry per line, with its line ends.
    StringList lines;
    // The keys that both Tessavox and the other writer changed, each as
    // "[Section] Key" in the order of ours; Tessavox's lines were taken.
    std::vector<std::string> changedOnBothSides;
};

Outcome merge(const StringList& base, const StringList& ours, const StringList& theirs);

} // namespace inimerge

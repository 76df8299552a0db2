/*
 * Generates the standard voice control files and the summon control file from tables held in
 * memory, keeps the copies on disk at the current version, and reads the summon file back for its
 * page. The Ensure functions are the entry points with a dialog: they search the program folder,
 * compare the version key, and hand over to a writer that composes all lines in a StringList
 * before saving. The writers turn exceptions into false, so the Ensure functions choose the
 * message. The tables of summon sections serve both directions, which keeps the section names
 * written and read in step. Every path is formed as programDirectory + file name, so the directory
 * must come with its trailing separator.
 */
#include "voice/unitControlFileGenerator.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/IniSnapshot.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/unitGlobals.h"
#include "voice/ControlFileDialogs.h"
#include "voice/ControlFileLimits.h"

#include <algorithm>
#include <exception>

namespace {

// Sets a detail, such as an exception's text, apart from the message before it by an empty line;
// it is kLineBreak twice over.
const std::string kMessageBreak = "\n\r\n\r";
const std::string kLineBreak = "\n\r";

// ---- standard voice control files ----

using Phrases = std::vector<std::string>;

// The position in a phrase list is the number sent with the speech command, so the order is data:
// "On my way" at position 2 becomes "phrase2" and "map2=speech 0 2 0". Inserting or sorting
// phrases would attach the texts to other sounds.
const Phrases kAcknowledgeFour = {"Got it", "Roger that", "On my way", "I`m on it"};
// The same list without its fourth phrase. The voices that point here get count=3 and therefore no
// map3 line.
const Phrases kAcknowledgeThree = {"Got it", "Roger that", "On my way"};
const Phrases kAcknowledgeNali = {"Habouji!", "NouWandi!", "Qupada!"};

const Phrases kFriendlyFire = {"Hey Same Team", "On Your Team"};
const Phrases kFriendlyFireNali = {"Mouhaga!", "Batai D`va!"};

const Phrases kMoo = {"Moo"};

// Shared by all standard voices, which is why StandardVoiceFile has no field for orders. Position
// 1, "Hold this position", is the one order addressedToAll sends to recipient 0; moving it would
// give that recipient to another order.
const Phrases kOrders = {"Defend the base", "Hold this position", "Take their flag", "Cover Me", "Freelance"};

// All the misc lists keep "Get our flag back" at position 1, because addressedToAll and
// hasBotDirect pick that entry by its number and not by its text.
const Phrases kMiscMaleVoiceOne = {"Base is uncovered!",
                                   "Get our flag back",
                                   "I`ve got the flag",
                                   "I`ve got your back",
                                   "I`m Hit",
                                   "Man down",
                                   "Under attack",
                                   "You`ve got point",
                                   "Got our flag",
                                   "I`m in position",
                                   "On my way",
                                   "Control Point Secure",
                                   "Enemy FlagCarrier here",
                                   "I need some backup",
                                   "Take them down",
                                   "I`ve got you covered",
                                   "Objective distroyed"};
// Differs from kMiscMaleVoiceOne at positions 10, 14 and 15 only; both hold 17 phrases. "I`ve got
// your back" stands at 3 and again at 15, and both are needed, since each number is an entry of
// its own.
const Phrases kMiscHangInThere = {"Base is uncovered!",
                                  "Get our flag back",
                                  "I`ve got the flag",
                                  "I`ve got your back",
                                  "I`m Hit",
                                  "Man down",
                                  "Under attack",
                                  "You`ve got point",
                                  "Got our flag",
                                  "I`m in position",
                                  "Hang in there",
                                  "Control Point Secure",
                                  "Enemy FlagCarrier here",
                                  "I need some backup",
                                  "Incoming",
                                  "I`ve got your back",
                                  "Objective distroyed"};
// The 17 phrases of kMiscHangInThere plus a medic call at position 17, so count becomes 18.
// kMiscMedic differs from this list only in lacking the exclamation mark there.
const Phrases kMiscMedicShouted = {"Base is uncovered!",
                                   "Get our flag back",
                                   "I`ve got the flag",
                                   "I`ve got your back",
                                   "I`m Hit",
                                   "Man down",
                                   "Under attack",
                                   "You`ve got point",
                                   "Got our flag",
                                   "I`m in position",
                                   "Hang in there",
                                   "Control Point Secure",
                                   "Enemy FlagCarrier here",
                                   "I need some backup",
                                   "Incoming",
                                   "I`ve got your back",
                                   "Objective distroyed",
                                   "Medic!"};
const Phrases kMiscMedic = {"Base is uncovered!",
                            "Get our flag back",
                            "I`ve got the flag",
                            "I`ve got your back",
                            "I`m Hit",
                            "Man down",
                            "Under attack",
                            "You`ve got point",
                            "Got our flag",
                            "I`m in position",
                            "Hang in there",
                            "Control Point Secure",
                            "Enemy FlagCarrier here",
                            "I need some backup",
                            "Incoming",
                            "I`ve got your back",
                            "Objective distroyed",
                            "Medic"};

// One generated voice file. The phrase lists that several voices have in common are held by
// pointer to the constants above and must not be null, as writeVoiceFile dereferences them
// unchecked; the taunts differ from voice to voice and are held by value.
struct StandardVoiceFile
{
    // Serves as the name on disk, as the search mask and as the key WriteStandardVoiceFile
    // compares, so it must be unique in the table and free of wildcard characters.
    const char* fileName;
    const char* voice;
    const char* displayName;
    const Phrases* acknowledge;
    const Phrases* friendlyFire;
    Phrases taunts;
    const Phrases* misc;
};

// Repeated taunts are deliberate entries, not duplicates to be merged: "Sucker!" is both 1 and 19
// for FemaleVoiceOne, and dropping the first would shift every later taunt down by one number. A
// new row is picked up by StandardVoiceFileNames and EnsureStandardVoiceFiles without further
// changes, as both loop over this table.
const StandardVoiceFile kStandardVoiceFiles[] = {
    {"MaleVoiceOne.VC",
     "BotPack.VoiceMaleOne",
     "Male Voice One (Commando & Soldier)",
     &kAcknowledgeFour,
     &kFriendlyFire,
     {"Eat that!", "You like that?", "Yeah, bitch!", "Boom!", "Burn, Baby!", "Let`s Rock!", "Die, Bitch.",
      "Loser", "Nailed`im.", "That was nasty", "Nice.", "Oh, Yeah!", "I just slaughtered that guy", "Sucker!",
      "Yeehaw!", "You Suck!"},
     &kMiscMaleVoiceOne},
    {"FemaleVoiceOne.VC",
     "BotPack.VoiceFemaleOne",
     "Female Voice One (Commando & Soldier)",
     &kAcknowledgeFour,
     &kFriendlyFire,
     {"Eat that!",
      "Sucker!",
      "Got him!",
      "That had to hurt",
      "Anyone else want some",
      "Boom!",
      "Burn, baby!",
      "Die, Bitch.",
      "You suck!",
      "You Like That?",
      "Yeehaw!",
      "Loser!",
      "Oh, Yeah!",
      "Tag, you`re it!",
      "Sit down!",
      "I just slaughtered that guy",
      "I`m sory, did I blow...",
      "Squeal boy, squeal!",
      "And stay down",
      "Sucker!",
      "Toasted!",
      "Let`s Rock!"},
     &kMiscHangInThere},
    {"MaleVoiceTwo.VC",
     "BotPack.VoiceMaleTwo",
     "Male Voice Two (Commando & Soldier)",
     &kAcknowledgeThree,
     &kFriendlyFire,
     {"Eat that!",
      "You like that?",
      "Sucker!",
      "Boom!",
      "Burn, Baby!",
      "You Suck!",
      "Die, Bitch.",
      "Loser",
      "Yeehaw!",
      "Oh, Yeah!",
      "That had to hurt.",
      "Dirt bag!",
      "My House!",
      "Bite Me!",
      "I`m on fire!",
      "Useless",
      "Ha ha ha!",
      "You be dead!",
      "Next!",
      "Medic!",
      "See ya!",
      "Target eliminated.",
      "Anyone else want some?",
      "Got`im!",
      "And stay down!"},
     &kMiscMedicShouted},
    {"FemaleVoiceTwo.VC",
     "BotPack.VoiceFemaleTwo",
     "Female Voice Two (Commando & Soldier)",
     &kAcknowledgeThree,
     &kFriendlyFire,
     {"Eat that!",
      "Sucker!",
      "Got him!",
      "That had to hurt",
      "Try a bigger gun",
      "Boom!",
      "Burn, baby!",
      "Die, Bitch.",
      "Too easy!",
      "You Like That?",
      "You suck!",
      "Loser!",
      "Oh, Yeah!",
      "Turn the safety off",
      "Yeehaw!",
      "Sweet!",
      "Anyone else want some?",
      "Sucker!",
      "And stay down",
      "Learn how to aim!",
      "Die!",
      "Dirt bag!",
      "Next!",
      "See Ya",
      "My House!",
      "Target eliminated",
      "Useless!"},
     &kMiscHangInThere},
    {"SkaarjVoice.VC",
     "MultiMesh.SkaarjVoice",
     "Skaarj Hybrid Voice",
     &kAcknowledgeThree,
     &kFriendlyFire,
     {"$#%#!",
      "%&$##!",
      "*@#&$!",
      "Boom!",
      "Burn Baby",
      "You Suck",
      "Die Bitch",
      "Loser",
      "Yeehaw!",
      "Oh Yeah",
      "That had to hurt",
      "Dirt bag",
      "My House!",
      "Bite me",
      "I`m on Fire",
      "Usless",
      "Ha Ha Ha",
      "You be dead.",
      "Next!",
      "Medic",
      "See ya",
      "Target eliminated",
      "Anyone else want some",
      "Got`em",
      "And stay down"},
     &kMiscMedic},
    {"BossVoice.VC",
     "BotPack.VoiceBoss",
     "Xan Boss Voice (Robot)",
     &kAcknowledgeThree,
     &kFriendlyFire,
     {"Bow Down",
      "Die Human",
      "Target lifeform eliminated",
      "You die too easily",
      "Useless",
      "Fear me",
      "You are inferior",
      "You are Obsolete",
      "Alpha and Omega",
      "Run human",
      "Step aside",
      "I am superior",
      "Witness my perfection",
      "Boom!",
      "My House!",
      "Next",
      "Burn Baby",
      "Anyone else want some",
      "That had to hurt",
      "I`m on fire"},
     &kMiscHangInThere},
    {"NaliVoice.VC",
     "MultiMesh.NaliVoice",
     "Nali Voice",
     &kAcknowledgeNali,
     &kFriendlyFireNali,
     {"Bywanda", "Habouji!", "NouWandi!", "Qupada!", "Mouhaga!", "Batai D`va!"},
     &kMiscMedic},
    {"CowVoice.VC", "MultiMesh.CowVoice", "War Cow Voice", &kMoo, &kMoo, {"Moo"}, &kMiscMedic},
};

// Speech category numbers of the game's speech command.
enum SpeechCategory
{
    // The values are written into the files as the first number after "speech", so they must not
    // be renumbered. They agree with the page groups in SpeechPageEntries.h, where orders are 2
    // and misc is 4.
    kAcknowledge = 0,
    kFriendlyFireCategory = 1,
    kOrdersCategory = 2,
    kTaunts = 3,
    kMisc = 4
};

// These phrases go out to the whole team (recipient -1) rather than to
// recipient 0.
bool addressedToAll(int category, int n)
{
    // Orders give "speech 2 0 -1" for n = 0 but "speech 2 1 0" for n = 1. Misc is the other way
    // round: "speech 4 1 -1" for n = 1 and "speech 4 0 0" for n = 0. Other categories end in 0.
    return (category == kOrdersCategory && n != 1) || (category == kMisc && n == 1);
}

// Entries whose panel offers a choice of recipient.
bool hasBotDirect(int category, int n)
{
    // Not the same set as addressedToAll: order 1 goes to recipient 0 and still offers the choice,
    // so the two conditions cannot be merged.
    return category == kOrdersCategory || (category == kMisc && n == 1);
}

// Appends one complete section: the count, then a phrase and a map line per entry, numbered from
// 0. With kMoo as acknowledge the result is "count=1", "phrase0=Moo" and "map0=speech 0 0 0". An
// empty list would give just "count=0".
void addPhraseSection(StringList& lines, const char* section, int category, const Phrases& phrases)
{
    lines.append(std::string("[") + section + "]");
    // Taken from the list itself, so it cannot drift from the number of entries written below.
    lines.append("count=" + text::toString(static_cast<long long>(phrases.size())));
    for (size_t i = 0; i < phrases.size(); ++i) {
        const int n = static_cast<int>(i);
        const std::string number = text::toString(n);
        lines.append("phrase" + number + "=" + phrases[i]);
        lines.append("map" + number + "=speech " + text::toString(category) + " " + number +
                     (addressedToAll(category, n) ? " -1" : " 0"));
        // The key is left out, not written as 0, for entries without a choice of recipient; a
        // reader has to supply its own default.
        if (hasBotDirect(category, n))
            lines.append("botDirect" + number + "=1");
    }
    // A blank line separates this section from the next.
    lines.append("");
}

// Writes the file under fileName, which differs from file.fileName when the
// copy being replaced is spelled in another letter case.
bool writeVoiceFile(const std::string& programDirectory, const std::string& fileName,
                    const StandardVoiceFile& file)
{
    // The text is complete before SaveToFile is reached, so a failure while composing it leaves an
    // existing file untouched. The exception's reason is dropped: callers learn only that the file
    // was not written.
    try {
        StringList lines;
        AddVoiceFileHeader(lines);
        AddVoiceFileVersion(lines);
        lines.append("[voicePack]");
        lines.append(std::string("voice=") + file.voice);
        lines.append(std::string("displayName=") + file.displayName);
        lines.append("");
        // Each section name is paired by hand with its category number and its list. A mismatch
        // would still yield a well-formed file, but one whose phrases trigger another category's
        // speech.
        addPhraseSection(lines, "acknowledge", kAcknowledge, *file.acknowledge);
        addPhraseSection(lines, "friendly fire", kFriendlyFireCategory, *file.friendlyFire);
        addPhraseSection(lines, "orders", kOrdersCategory, kOrders);
        addPhraseSection(lines, "taunts", kTaunts, file.taunts);
        addPhraseSection(lines, "misc", kMisc, *file.misc);
        lines.SaveToFile(programDirectory + fileName);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- summon control file ----

struct SummonEntry
{
    const char* description;
    const char* command;
    // Affects the Description line only: the entry "Pulse Cell" is written as "Description13 =
    // Pulse Cell", followed by "KeyWord13=summon pammo" without blanks.
    bool blanksAroundEquals = false; // as the file has always been written
};

// The position gives the number in the Description and KeyWord keys. After adding an entry to a
// table, raise its count in kSummonSections too, or the new entry is written to the file but not
// read from it.
const SummonEntry kHostileCreatures[] = {
    {"Titan", "summon unreali.titan"},
    {"Queen", "summon unreali.queen"},
    {"WarLord", "summon unreali.warlord"},
    {"Ice Skaarj", "summon unreali.iceskaarj"},
    {"Skaarj Lord", "summon unreali.skaarjlord"},
    {"Skaarj Berserker", "summon unreali.skaarjberserker"},
    {"Skaarj Warrior", "summon unreali.skaarjwarrior"},
    {"Skaarj Scout", "summon unreali.skaarjscout"},
    {"Sniper", "summon unreali.skaarjsniper"},
    {"Gunner", "summon unreali.skaarjgunner"},
    {"Infantry", "summon unreali.skaarjinfantry"},
    {"Trooper", "summon unreali.skaarjtrooper"},
    {"Officer", "summon unreali.skaarjofficer"},
    {"Slith", "summon unreali.slith"},
    {"Krall", "summon unreali.krall"},
    {"Mercenary", "summon unreali.mercenary"},
    {"Brute", "summon unreali.brute"},
    {"Manta", "summon unreali.manta"},
    {"Cave Manta", "summon unreali.cavemanta"},
    {"Dragon Fly", "summon unreali.fly"},
    {"Pupae Spider", "summon unreali.pupae"},
    {"Cave Tentacle", "summon unreali.tentacle"},
    {"Squid", "summon unreali.squid"},
    {"Devil Fish", "summon unreali.devilfish"},
    {"Biter Fish School", "summon unreali.biterfishschool"},
};

const SummonEntry kNonHostileCreatures[] = {
    {"Nali", "summon unreali.nali"},
    {"Nali Priest", "summon unreali.nalipriest"},
    {"Cow", "summon unreali.cow"},
    {"Baby Cow", "summon unreali.babycow"},
    {"Nali Rabbit", "summon unreali.nalirabbit"},
    {"Bird", "summon unreali.bird1"},
    {"Horsefly Swarm", "summon unreali.horseflyswarm"},
    {"Dead Body Fly Swarm", "summon unreali.deadbodyswarm"},
};

const SummonEntry kBotPlayers[] = {
    {"Skaarj Bot", "summon unreali.SkaarjPlayerBot"}, {"Male Bot 1", "summon unreali.maleonebot"},
    {"Male Bot 2", "summon unreali.maletwobot"},      {"Male Bot 3", "summon unreali.malethreebot"},
    {"Female Bot 1", "summon unreali.femaleonebot"},  {"Female Bot 2", "summon unreali.femaletwobot"},
};

const SummonEntry kWeapons[] = {
    {"UT Sniper Rifle", "summon sniperrifle"},
    {"Sniper Rifle Box Ammo", "summon bulletbox"},
    {"UT Flak Cannon", "summon ut_flakcannon"},
    {"UT Flak Cannon Shells", "summon flakammo"},
    {"UT Shock Rifle", "summon shockrifle"},
    {"Shockcore Ammo", "summon Shockcore"},
    {"UT Rocket Launcher", "summon ut_eightball"},
    {"UT Rocket Ammo", "summon  rocketpack"},
    {"UT Minigun", "summon minigun2"},
    {"Minigun Ammo", "summon miniammo"},
    {"UT Ripper", "summon ripper"},
    {"Razor Blades", "summon bladehopper"},
    {"UT Pulse Gun", "summon pulsegun"},
    {"Pulse Cell", "summon pammo", true},
    {"Auto Mag Pistol", "summon unreali.automag"},
    {"Auto Mag Clip", "summon unreali.clip"},
    {"a Clip of Ammo", "summon eclip"},
    {"Unreal Stinger", "summon unreali.Stinger"},
    {"Stinger Ammo", "summon unreali.Stingerammo"},
    {"Unreal Flack Cannon", "summon unreali.flakcannon"},
    {"Unreal Flak Ammo", "summon unreali.flakshellammo"},
    {"Unreal Sniper Rifle", "summon unreali.rifle"},
    {"Unreal Rifle Round", "summon unreali.rifleround"},
    {"Unreal Minigun", "summon unreali.minigun"},
    {"Eightball (Unreal rocket launcher)", "summon unreali.eightball"},
    {"Unreal GES Bio Rifle", "summon unreali.gesbiorifle"},
    {"BioSludge Ammo", "summon bioammo"},
    {"Dispersion Pistol", "summon unreali.dispersionpistol"},
    {"Redeemer", "summon warheadlauncher"},
    {"Chainsaw", "summon chainsaw"},
    {"Double Enforcer", "summon doubleenforcer", true},
    {"UT Bio Rifle", "summon ut_biorifle", true},
};

// Seven entries, of which the file's count opens only the first. The summon file's header promises
// the user "count=7" and "6 additional items", so a change to this table has to be carried over to
// that text.
const SummonEntry kItems[] = {
    {"Unreal Danage Powerup", "summon udamage"},
    {"Health Pack Powerup", "summon healthpack"},
    {"Chest Armor", "summon armor2"},
    {"Thigh Pad Armor", "summon thighpads"},
    {"Shield Belt Powerup", "summon ut_shieldbelt"},
    {"Invisibility Powerup", "summon ut_invisibility"},
    {"Jump Boots", "summon ut_jumpboots"},
};

// Ties a section's name to its table. The writer uses all fields; ReadSummonControlFile uses only
// the name and takes count and entries from the file, so user additions show up on the page.
struct SummonSection
{
    const char* name;
    // Items has count 1 and entryCount 7: the file receives Description0 to Description6, yet a
    // reader stops after Description0 until the user raises the count.
    int count; // below the number of entries where the rest waits for the user
    const SummonEntry* entries;
    size_t entryCount;
};

// Deduces the table's length from the array type, so entryCount follows the table when entries are
// added. The count is passed by hand because it may be smaller on purpose. It should not exceed
// the length: the reader would fill the gap with "blank" and "missing" entries.
template <size_t N>
constexpr SummonSection section(const char* name, int count, const SummonEntry (&entries)[N])
{
    return {name, count, entries, N};
}

// In the order of the Summon page's sub-tabs.
const SummonSection kSummonSections[] = {
    section("Hostile Creatures", 25, kHostileCreatures),
    section("Non-Hostile Creatures", 8, kNonHostileCreatures),
    section("Bot Players", 6, kBotPlayers),
    section("Weapons", 32, kWeapons),
    section("Items", 1, kItems),
};

// Reported for a failed overwrite as well as for a failed first creation.
const std::string kSummonCreateError = "Error: Could not create \"Easter.egg\" file!";

} // namespace

// ---- standard voice control files ----

const std::vector<std::string>& StandardVoiceFileNames()
{
    // Built from the table on the first call and kept for the rest of the program, so the returned
    // reference stays valid and later calls cost nothing.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const StandardVoiceFile& file : kStandardVoiceFiles)
            list.emplace_back(file.fileName);
        return list;
    }();
    return names;
}

// The explanatory text stands ahead of the first section, and none of its lines begins with a
// bracket, although one mentions [voicePack] in mid-line. Keep it that way, so that no line of it
// can be taken for a section header.
void AddVoiceFileHeader(StringList& lines)
{
    static const char* const header[] = {
        "This file was auto generated by the Tessavox utility.",
        "DO NOT CHANGE THIS FILE! DOING SO CAN CAUSE INCORRECT SPEECH BINDINGS!",
        "",
        "You can add custom voice packs to the Tessavox utility;",
        "simply copy a .VC file like this one and change the following:",
        "",
        "   In the -> [voicePack] <- section, change ",
        "   the value of the -> voice= <- key to your custom",
        "   voice pack. (example:voice=BotPack.VoiceBartSimpson)",
        "",
        "   Also change the value of the -> displayName= <- to a short",
        "   description of the voice pack, this will display in the Voice Pack dropdown.",
        "   (example:displayName=Bart Simpson Voice)",
        "",
        "",
        "",
        "NOTE: The \"Orders\", \"Acknowledge\", \"Friendly Fire\", and \"Misc\"",
        "      speech categories will be mapped correctly for all",
        "      well formed Custom Voice Packs.",
        "",
        "      However for \"Taunts\" ",
        "      the mappings will be correct but the descriptions will be",
        "      unpredictable. You can correct the descriptsions by changing ",
        "      the values of the -> phrase##= <- to a phrase which",
        "      correctly represents the custom speech.",
        "      (example:phrase=Cool Dude!)",
        "",
        "      As for the Count or Number of \"TAUNT\" phrases in your custom voice pack;",
        "      If you go over the actual number of phrases in the voice pack,",
        "      the last avaiable phrase will be repeated or nothing will happen.",
        "",
        "",
        "",
    };
    for (const char* line : header)
        lines.append(line);
}

// EnsureStandardVoiceFiles reads this number back to decide whether a copy is out of date. A
// change to the phrase tables therefore reaches existing folders only when
// kStandardVoiceFileVersion is raised along with it.
void AddVoiceFileVersion(StringList& lines)
{
    lines.append("[versioning]");
    lines.append("version=" + text::toString(kStandardVoiceFileVersion));
    lines.append("");
}

// Writes at once, without looking at the version or asking, and replaces a file of that name. The
// name must match the table exactly, letter case included. False can mean either an unknown name
// or a failed write.
bool WriteStandardVoiceFile(const std::string& programDirectory, const std::string& fileName)
{
    for (const StandardVoiceFile& file : kStandardVoiceFiles) {
        if (fileName == file.fileName)
            return writeVoiceFile(programDirectory, fileName, file);
    }
    return false;
}

// Creates what is absent and replaces what is older, without asking the user. A copy of the same
// or a higher version is left alone, edits included. Files are handled independently, so a problem
// with one costs its own box and the loop goes on.
void EnsureStandardVoiceFiles(const std::string& programDirectory, ControlFileDialogs& dialogs)
{
    // The folders are walked once for every voice control file; each
    // standard file then looks for itself among them.
    std::vector<std::string> controlFiles;
    // A failed walk is remembered and not reported here, so that the loop can name each standard
    // file it affects.
    std::string walkError;
    try {
        FindFilesRecursive(controlFiles, programDirectory, "*.VC");
    } catch (const std::exception& e) {
        walkError = e.what();
    }
    for (const StandardVoiceFile& file : kStandardVoiceFiles) {
        const std::string name = file.fileName;
        std::string message;
        try {
            // Thrown inside the loop's try, so the failure takes the same path as any other: every
            // standard file reports the shared reason, and nothing is written on the strength of
            // an incomplete list.
            if (!walkError.empty())
                throw Error(walkError);
            // The walk covers subfolders as well, so this tells only that a copy exists somewhere
            // below the program folder. Just the file name is compared, not the path.
            const bool found =
                std::any_of(controlFiles.begin(), controlFiles.end(), [&name](const std::string& path) {
                    return MatchesMask(ExtractFileName(path), name);
                });
            // The copy in the program folder, in whatever letter case, is the
            // one that counts and the one replaced; one that lives only in a
            // subfolder reads as generation 0 from here.
            const std::string present = fileio::findFileIgnoringCase(programDirectory, name).value_or(name);
            // With no copy anywhere, the table's own spelling is used. The update branch below
            // writes to the spelling found on disk; on a file system that tells letter case apart,
            // using the table's spelling there would leave two files side by side.
            if (!found) {
                if (!writeVoiceFile(programDirectory, name, file))
                    message = "Error: Could not create \"" + name + "\" file!";
            } else if (IniFile(programDirectory + present).ReadInteger("versioning", "version", 0) <
                       kStandardVoiceFileVersion) {
                if (!writeVoiceFile(programDirectory, present, file))
                    message = "Error: Could not update \"" + name + "\" file!";
            }
        } catch (const std::exception& e) {
            // Reached when the walk, the lookup or reading the version fails. Failed writes do not
            // come here, since writeVoiceFile returns false for them, and so their messages carry
            // no reason.
            message = "Error: Could not create \"" + name + "\" file!" + kMessageBreak + e.what();
        }
        // At most one box per file, shown outside the try so that an exception from the dialog is
        // not mistaken for a file error.
        if (!message.empty())
            dialogs.showError(message);
    }
}

// ---- summon control file ----

void AddSummonFileHeader(StringList& lines)
{
    // The steps described here rest on the Items row of kSummonSections: its count of 1 and its 7
    // written entries are the "count=1" and "count=7" of the text.
    static const char* const header[] = {
        "This file was auto generated by the Tessavox utility.",
        "",
        "MODIFY THIS FILE TO ADD MORE SUMMON COMMANDS! ",
        "",
        "  To show you how ease it is I`ve left you a treat:  ",
        "    Locate the [items] line below ",
        "    Change the count=1 to count=7 ",
        "    Save the file and you have access to summon 6 additional items!",
        "",
        "",
        "  To add additional summon commands of your own, just add summon keyword & description to the "
        "appropriate section below.",
        "  ",
        "  ",
        "  NOTE: remember to increase the COUNT value otherwise the additional commands will not be "
        "pickedup.",
        "",
        "",
    };
    for (const char* line : header)
        lines.append(line);
}

// EnsureSummonFile compares this number for equality, so raising kSummonFileVersion makes it ask
// the owner of an existing file about overwriting.
void AddSummonFileVersion(StringList& lines)
{
    lines.append("[versioning]");
    lines.append("version=" + text::toString(kSummonFileVersion));
    lines.append("");
}

namespace {

// Writes the file under fileName, which differs from kSummonFileName when the
// copy being replaced is spelled in another letter case.
bool writeSummonFile(const std::string& programDirectory, const std::string& fileName)
{
    try {
        StringList lines;
        AddSummonFileHeader(lines);
        AddSummonFileVersion(lines);
        for (const SummonSection& s : kSummonSections) {
            lines.append(std::string("[") + s.name + "]");
            lines.append("count=" + text::toString(s.count));
            // Runs to entryCount and not to count, which puts the held-back entries into the file
            // too, ready for the user to enable.
            for (size_t i = 0; i < s.entryCount; ++i) {
                const SummonEntry& entry = s.entries[i];
                const std::string number = text::toString(static_cast<long long>(i));
                lines.append("Description" + number + (entry.blanksAroundEquals ? " = " : "=") +
                             entry.description);
                lines.append("KeyWord" + number + "=" + entry.command);
            }
            lines.append("");
        }
        lines.SaveToFile(programDirectory + fileName);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Writes unconditionally and under the standard spelling. It does not ask, check the version or
// look for a copy in another letter case; EnsureSummonFile does all three.
bool WriteSummonFile(const std::string& programDirectory)
{
    return writeSummonFile(programDirectory, std::string(kSummonFileName));
}

// Writes a missing file without a question, but replaces an existing one only with the user's
// consent, because this file is meant to be extended by hand. Answering No changes nothing on
// disk, so the question returns on the next call while the version still differs.
void EnsureSummonFile(const std::string& programDirectory, ControlFileDialogs& dialogs)
{
    // Both flags are settled inside the try and used after it, which keeps the question and the
    // writing out of reach of its catch.
    bool missing = false;
    bool otherGeneration = false;
    std::string present(kSummonFileName);
    try {
        std::vector<std::string> found;
        FindFilesRecursive(found, programDirectory, present);
        missing = found.empty();
        // The program folder's copy in any letter case is the one read and replaced.
        present = fileio::findFileIgnoringCase(programDirectory, present).value_or(present);
        // Any difference counts, so a file with a higher version also leads to the question,
        // whereas voice files are replaced only when older. The test of missing comes first, so no
        // file is opened when none was found. A file without the key reads as version 0.
        otherGeneration =
            !missing &&
            IniFile(programDirectory + present).ReadInteger("versioning", "version", 0) != kSummonFileVersion;
    } catch (const std::exception& e) {
        dialogs.showError(kSummonCreateError + kMessageBreak + e.what());
        // When the state of the file cannot be determined, it is neither asked about nor
        // overwritten.
        return;
    }
    // The order of the operands matters: confirm runs only when a file exists and its version
    // differs, so a first start shows no question.
    const bool write =
        missing ||
        (otherGeneration &&
         dialogs.confirm("Warning: The \"Easter.egg\" file already exist! Do you want to overwrite it? "
                         "(** This is safe to do if you have not made changes to the file.**)"));
    // Uses the spelling found above, so an agreed overwrite hits the existing copy.
    if (write && !writeSummonFile(programDirectory, present))
        dialogs.showError(kSummonCreateError);
}

// Returns nothing only when the file is absent from the program folder; subfolders are not
// searched here. Otherwise the result has one category per row of kSummonSections, in that order,
// even for sections the file lacks, so a position can be matched to a sub-tab. There is no try
// block, so an exception raised while reading goes to the caller.
std::optional<std::vector<SummonCategory>> ReadSummonControlFile(const std::string& programDirectory,
                                                                 ControlFileDialogs& dialogs)
{
    const std::optional<std::string> present =
        fileio::findFileIgnoringCase(programDirectory, std::string(kSummonFileName));
    if (!present) {
        dialogs.showError("File Not Found: " + programDirectory + std::string(kSummonFileName));
        return std::nullopt;
    }
    const std::string path = programDirectory + *present;
    const IniSnapshot ini(path);
    std::vector<SummonCategory> categories;
    std::string capped;
    for (const SummonSection& s : kSummonSections) {
        SummonCategory& category = categories.emplace_back();
        category.section = s.name;
        const IniSection section = ini.Section(s.name);
        // A section without a count reads as 0 and gives an empty category, whatever entries it
        // lists.
        int count = section.ReadInteger("count", 0);
        // With count=5000 in [Items], the line "[Items] count=5000" is noted for the message and
        // reading stops after entry 999. The original number is recorded before it is cut down.
        if (count > kMaxEntriesPerCategory) {
            capped += kLineBreak + "[" + s.name + "] count=" + text::toString(count);
            count = kMaxEntriesPerCategory;
        }
        // A negative count passes the limit check above, and cast to size_t it would ask for an
        // enormous reservation. It is raised to 0 here, and the loop below then does not run.
        category.entries.reserve(static_cast<size_t>(std::max(count, 0)));
        for (int n = 0; n < count; ++n) {
            const std::string number = text::toString(n);
            // A gap in the numbering does not end the list: the entry is kept with "blank" or
            // "missing" in place of the absent key, so the positions still equal the numbers in
            // the file.
            category.entries.push_back({section.ReadString("Description" + number, "blank"),
                                        section.ReadString("KeyWord" + number, "missing")});
        }
    }
    // One box for the whole file, however many sections went over the limit.
    if (!capped.empty())
        dialogs.showError("Only the first " + text::toString(kMaxEntriesPerCategory) +
                          " entries of a section are read; these sections count more:" + capped +
                          kMessageBreak + "Check control file: " + path);
    return categories;
}

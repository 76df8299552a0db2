#pragma once

// Entries read from one category (section) of a voice or summon control file
// at most. The standard files hold a few dozen; a count far above that is a
// slip of the keyboard or a hostile file, and honouring it would mean a
// lookup, a panel or a message per entry, for minutes on end.
inline constexpr int kMaxEntriesPerCategory = 1000;

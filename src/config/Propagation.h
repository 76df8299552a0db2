#pragma once

#include <string>
#include <vector>

// Bindings that mean the same in every voice pack reach every voice pack's
// voice map file when they are made.

// The voice map files ("<voice>.MAP" in the program directory) of the voices
// given in catalogue order that exist now, found in any letter case. Packs
// that share a voice share one file, which is listed once.
std::vector<std::string> ExistingVoiceMapFiles(const std::string& programDirectory,
                                               const std::vector<std::string>& voices);

// In each file: every other key carrying the same mapping is unbound, then key
// is bound to mapping. Stops at the first file that cannot be written; the
// files before it keep the change.
void PropagateBinding(const std::vector<std::string>& files, const std::string& key,
                      const std::string& mapping);

// In each file where key carries mapping (letter case ignored), key is
// unbound; a key bound to anything else stays.
void PropagateRemoval(const std::vector<std::string>& files, const std::string& key,
                      const std::string& mapping);

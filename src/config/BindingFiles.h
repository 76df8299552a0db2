#pragma once

#include <string>

class IniFile;

// The two files every edit of a binding goes to at once: the working copy
// and the current voice pack's voice map file. Propagation to the other
// packs' files is the caller's (config/Propagation.h), as its options say.
class BindingFiles
{
public:
    BindingFiles(IniFile& workingCopy, IniFile& voiceMap) : m_workingCopy(workingCopy), m_voiceMap(voiceMap) {}

    // Binds key to value in both files.
    void Bind(const std::string& key, const std::string& value);
    // Deletes the binding of key from both files.
    void Unbind(const std::string& key);
    // Unbinds, in both files, every key other than keep that carries the
    // same mapping; with an empty keep every such binding goes.
    void RemoveMapping(const std::string& keep, const std::string& mapping);

private:
    IniFile& m_workingCopy;
    IniFile& m_voiceMap;
};

/*
 * Sends each binding edit to the working copy first, then to the voice map, so an exception from
 * the first leaves the second untouched.
 */
#include "config/BindingFiles.h"

#include "config/IniFile.h"
#include "config/IniSyntax.h"
#include "config/unitGlobals.h"

void BindingFiles::Bind(const std::string& key, const std::string& value)
{
    m_workingCopy.WriteString(kInputSectionName, key, value);
    m_voiceMap.WriteString(kInputSectionName, key, value);
}

void BindingFiles::Unbind(const std::string& key)
{
    // One file is finished, UpdateFile included, before the other is changed.
    for (IniFile* file : {&m_workingCopy, &m_voiceMap}) {
        file->DeleteKey(kInputSectionName, key);
        file->UpdateFile();
    }
}

void BindingFiles::RemoveMapping(const std::string& keep, const std::string& mapping)
{
    RemoveOtherKeysBoundWithSameMapping(m_workingCopy, keep, mapping);
    RemoveOtherKeysBoundWithSameMapping(m_voiceMap, keep, mapping);
}

#pragma once

#include "voice/TVoiceBaseClass.h"

// The record the catalogue creates for every voice control file.
class TVoicePackClass : public TVoiceBaseClass
{
public:
    using TVoiceBaseClass::TVoiceBaseClass;
};

#pragma once

#include <QtGlobal>

#include "shared/platform/speech/speech_audio.h"

namespace zelvo {

// The microphone module (microphone.so, or microphone.dll, in data/ beside the program) holds the
// system's microphone through Qt Multimedia, which the application library does not link: a start
// that never listens does not load it. It exports this symbol with C linkage: a new input over the
// default microphone, which the caller owns.
inline constexpr char kMicrophoneEntrySymbol[] = "zelvoMicrophone";

}  // namespace zelvo

// The module's entry.
extern "C" Q_DECL_EXPORT zelvo::AudioInput* zelvoMicrophone();

namespace zelvo {

using MicrophoneEntry = decltype(&zelvoMicrophone);

}  // namespace zelvo

#pragma once

#include <QVariantMap>

#include "support/screen_stage.h"
#include "support/scripted_speech_recognizer.h"

namespace zelvo::testing {

// A stand-in search page that opens the voice search sheet when it loads and keeps what the sheet
// closed with (`result`, and `closings` counts them).
ScreenSource voiceSheetHost();

// Puts a scripted recogniser in the stage's container, as the process's one.
ScriptedSpeechRecognizer& useScriptedRecognizer(ScreenStage& stage,
                                                ScriptedSpeechRecognizer::Script script = {});

// The sheet in each of its looks, for the visual lane.
QVariantMap prepareVoiceSheetListening(ScreenStage& stage);
QVariantMap prepareVoiceSheetWords(ScreenStage& stage);
QVariantMap prepareVoiceSheetUnavailable(ScreenStage& stage);
QVariantMap prepareVoiceSheetError(ScreenStage& stage);

}  // namespace zelvo::testing

/*
 * Replaces the speech recogniser in a stage's container with a scripted one, so the voice sheet
 * reaches a given look without a microphone. The prepare functions differ only in their script;
 * the default one listens and hears nothing.
 */
#include "support/screens/voice_sheet_setup.h"

#include <memory>

#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

ScreenSource voiceSheetHost() {
  return ScreenSource::file(testsFileUrl(u"support/screens/VoiceSheetHost.qml"));
}

ScriptedSpeechRecognizer& useScriptedRecognizer(ScreenStage& stage,
                                                ScriptedSpeechRecognizer::Script script) {
  auto recognizer = std::make_shared<ScriptedSpeechRecognizer>(std::move(script));
  stage.providers().override(speechRecognizerProvider,
                             std::shared_ptr<SpeechRecognizer>(recognizer));
  // The local pointer ends here, so the reference is good only while the container holds the
  // recogniser.
  return *recognizer;
}

QVariantMap prepareVoiceSheetListening(ScreenStage& stage) {
  useScriptedRecognizer(stage);
  return {};
}

QVariantMap prepareVoiceSheetWords(ScreenStage& stage) {
  // onListen runs inside listen(), after the result handler is stored, so the words arrive. They
  // are reported as not final.
  useScriptedRecognizer(stage, {.onListen = [](ScriptedSpeechRecognizer& recognizer) {
                          recognizer.say(u"pulse sports"_s);
                        }});
  return {};
}

QVariantMap prepareVoiceSheetUnavailable(ScreenStage& stage) {
  useScriptedRecognizer(stage, {.available = false});
  return {};
}

QVariantMap prepareVoiceSheetError(ScreenStage& stage) {
  // Reports a permanent error, through the handler stored by initialize().
  useScriptedRecognizer(stage, {.onListen = [](ScriptedSpeechRecognizer& recognizer) {
                          recognizer.reportError(true);
                        }});
  return {};
}

}  // namespace zelvo::testing

#include "shared/platform/speech/speech_recognizer.h"

#include "core/time/time_providers.h"
#include "shared/platform/speech/microphone_input.h"
#include "shared/platform/speech/pocketsphinx_recognizer.h"
#include "shared/platform/speech/unavailable_speech_recognizer.h"

namespace zelvo {

const Provider<SpeechRecognizer> speechRecognizerProvider{
    [](Providers& providers) -> std::shared_ptr<SpeechRecognizer> {
      const SphinxModel model = SphinxModel::installedEnglish();
      if (!model.installed()) {
        return std::make_shared<UnavailableSpeechRecognizer>();
      }
      return std::make_shared<PocketsphinxRecognizer>(
          model, providers.share(speechAudioInputProvider), providers.share(speechPhrasesProvider),
          providers.share(schedulerProvider));
    }};

}  // namespace zelvo

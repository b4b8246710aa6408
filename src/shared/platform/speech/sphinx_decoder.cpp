/*
 * Turns raw speech samples into text through the function table sphinxApi() returns, so a missing
 * table means no decoder instead of a failure later. load() builds the configuration and the
 * decoder, and the object owns both until its destructor frees them. An utterance runs from
 * begin() through feed() to end() or abandon(), with inUtterance_ deciding which calls reach the
 * library. pronounces() and useGrammar() work on the same decoder.
 */
#include "shared/platform/speech/sphinx_decoder.h"

#include <QFile>
#include <QFileInfo>

#include "shared/platform/speech/sphinx_api.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr char kSearchName[] = "search";

}  // namespace

SphinxModel SphinxModel::installedEnglish() {
  // The acoustic model is a second en-us folder inside the first, with the dictionary beside it.
  const QString folder = QStringLiteral(ZELVO_SPHINX_MODEL_DIR) + u"/en-us"_s;
  return {.acousticModel = folder + u"/en-us"_s,
          .dictionary = folder + u"/cmudict-en-us.dict"_s,
          .localeId = u"en-US"_s,
          .localeName = u"English (United States)"_s};
}

bool SphinxModel::installed() const {
  return QFileInfo(acousticModel + u"/mdef"_s).isFile() && QFileInfo(dictionary).isFile();
}

std::unique_ptr<SphinxDecoder> SphinxDecoder::load(const SphinxModel& model) {
  const SphinxApi* sphinx = model.installed() ? sphinxApi() : nullptr;
  if (sphinx == nullptr) {
    return nullptr;
  }
  const QByteArray acousticModel = QFile::encodeName(model.acousticModel);
  const QByteArray dictionary = QFile::encodeName(model.dictionary);
  // The options are a variable argument list of name and value pairs, so the closing nullptr must
  // stay last.
  cmd_ln_t* config =
      sphinx->configInit(nullptr, sphinx->args(), TRUE, "-hmm", acousticModel.constData(), "-dict",
                         dictionary.constData(), "-logfn", "/dev/null", nullptr);
  if (!config) {
    return nullptr;
  }
  ps_decoder_t* decoder = sphinx->init(config);
  if (!decoder) {
    // No SphinxDecoder exists yet to free the configuration, so this path must do it.
    sphinx->configFree(config);
    return nullptr;
  }
  return std::unique_ptr<SphinxDecoder>(new SphinxDecoder(*sphinx, config, decoder));
}

SphinxDecoder::SphinxDecoder(const SphinxApi& sphinx, cmd_ln_s* config, ps_decoder_s* decoder)
    : sphinx_(sphinx), config_(config), decoder_(decoder) {}

SphinxDecoder::~SphinxDecoder() {
  if (inUtterance_) {
    sphinx_.endUtt(decoder_);
  }
  sphinx_.free(decoder_);
  sphinx_.configFree(config_);
}

bool SphinxDecoder::pronounces(const QString& word) const {
  char* phones = sphinx_.lookupWord(decoder_, word.toUtf8().constData());
  const bool known = phones != nullptr;
  sphinx_.freeText(phones);
  return known;
}

bool SphinxDecoder::useGrammar(const QString& jsgf) {
  if (sphinx_.setJsgfString(decoder_, kSearchName, jsgf.toUtf8().constData()) != 0) {
    return false;
  }
  return sphinx_.setSearch(decoder_, kSearchName) == 0;
}

void SphinxDecoder::begin() {
  if (inUtterance_) {
    sphinx_.endUtt(decoder_);
  }
  // The estimate is copied before the utterance starts, because abandon() needs the values from
  // before any sample moved them.
  cmn_t* channel = sphinx_.getFeat(decoder_)->cmn_struct;
  channelBefore_.assign(size_t(channel->veclen), 0);
  sphinx_.channelGet(channel, channelBefore_.data());
  inUtterance_ = sphinx_.startUtt(decoder_) == 0;
}

void SphinxDecoder::abandon() {
  if (!inUtterance_) {
    return;
  }
  sphinx_.endUtt(decoder_);
  inUtterance_ = false;
  // Restored only after endUtt, so that a change made while ending is overwritten too.
  sphinx_.channelSet(sphinx_.getFeat(decoder_)->cmn_struct, channelBefore_.data());
}

void SphinxDecoder::feed(const QByteArray& samples) {
  if (inUtterance_) {
    // The library counts samples, not bytes: 3200 bytes are 1600 samples, and an odd last byte is
    // dropped.
    sphinx_.processRaw(decoder_, reinterpret_cast<const int16*>(samples.constData()),
                   size_t(samples.size()) / sizeof(int16), FALSE, FALSE);
  }
}

bool SphinxDecoder::inSpeech() const {
  return inUtterance_ && sphinx_.getInSpeech(decoder_) != 0;
}

QString SphinxDecoder::words() const {
  int32 score = 0;
  const char* hypothesis = sphinx_.getHyp(decoder_, &score);
  return hypothesis ? QString::fromUtf8(hypothesis).simplified() : QString();
}

QString SphinxDecoder::end() {
  if (!inUtterance_) {
    return {};
  }
  sphinx_.endUtt(decoder_);
  inUtterance_ = false;
  return words();
}

}  // namespace zelvo

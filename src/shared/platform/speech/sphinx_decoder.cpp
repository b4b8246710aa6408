#include "shared/platform/speech/sphinx_decoder.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/feat.h>

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr char kSearchName[] = "search";

}  // namespace

SphinxModel SphinxModel::installedEnglish() {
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
  if (!model.installed()) {
    return nullptr;
  }
  const QByteArray acousticModel = QFile::encodeName(model.acousticModel);
  const QByteArray dictionary = QFile::encodeName(model.dictionary);
  cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acousticModel.constData(),
                                 "-dict", dictionary.constData(), "-logfn", "/dev/null", nullptr);
  if (!config) {
    return nullptr;
  }
  ps_decoder_t* decoder = ps_init(config);
  if (!decoder) {
    cmd_ln_free_r(config);
    return nullptr;
  }
  return std::unique_ptr<SphinxDecoder>(new SphinxDecoder(config, decoder));
}

SphinxDecoder::SphinxDecoder(cmd_ln_s* config, ps_decoder_s* decoder)
    : config_(config), decoder_(decoder) {}

SphinxDecoder::~SphinxDecoder() {
  if (inUtterance_) {
    ps_end_utt(decoder_);
  }
  ps_free(decoder_);
  cmd_ln_free_r(config_);
}

bool SphinxDecoder::pronounces(const QString& word) const {
  char* phones = ps_lookup_word(decoder_, word.toUtf8().constData());
  const bool known = phones != nullptr;
  ckd_free(phones);
  return known;
}

bool SphinxDecoder::useGrammar(const QString& jsgf) {
  if (ps_set_jsgf_string(decoder_, kSearchName, jsgf.toUtf8().constData()) != 0) {
    return false;
  }
  return ps_set_search(decoder_, kSearchName) == 0;
}

void SphinxDecoder::begin() {
  if (inUtterance_) {
    ps_end_utt(decoder_);
  }
  cmn_t* channel = ps_get_feat(decoder_)->cmn_struct;
  channelBefore_.assign(size_t(channel->veclen), 0);
  cmn_live_get(channel, channelBefore_.data());
  inUtterance_ = ps_start_utt(decoder_) == 0;
}

void SphinxDecoder::abandon() {
  if (!inUtterance_) {
    return;
  }
  ps_end_utt(decoder_);
  inUtterance_ = false;
  cmn_live_set(ps_get_feat(decoder_)->cmn_struct, channelBefore_.data());
}

void SphinxDecoder::feed(const QByteArray& samples) {
  if (inUtterance_) {
    ps_process_raw(decoder_, reinterpret_cast<const int16*>(samples.constData()),
                   size_t(samples.size()) / sizeof(int16), FALSE, FALSE);
  }
}

bool SphinxDecoder::inSpeech() const {
  return inUtterance_ && ps_get_in_speech(decoder_) != 0;
}

QString SphinxDecoder::words() const {
  int32 score = 0;
  const char* hypothesis = ps_get_hyp(decoder_, &score);
  return hypothesis ? QString::fromUtf8(hypothesis).simplified() : QString();
}

QString SphinxDecoder::end() {
  if (!inUtterance_) {
    return {};
  }
  ps_end_utt(decoder_);
  inUtterance_ = false;
  return words();
}

}  // namespace zelvo

#include "shared/platform/speech/sphinx_api.h"

#include <QLibrary>
#include <optional>

#include "core/platform/library_calls.h"

namespace zelvo {
namespace {

// sphinxbase's calls resolve through pocketsphinx, which loads it.
bool resolveAll(QLibrary& library, SphinxApi& api) {
  return resolveCall(library, "ps_args", api.args) && resolveCall(library, "ps_init", api.init) &&
         resolveCall(library, "ps_free", api.free) &&
         resolveCall(library, "ps_lookup_word", api.lookupWord) &&
         resolveCall(library, "ps_set_jsgf_string", api.setJsgfString) &&
         resolveCall(library, "ps_set_search", api.setSearch) &&
         resolveCall(library, "ps_get_feat", api.getFeat) &&
         resolveCall(library, "ps_start_utt", api.startUtt) &&
         resolveCall(library, "ps_process_raw", api.processRaw) &&
         resolveCall(library, "ps_get_in_speech", api.getInSpeech) &&
         resolveCall(library, "ps_get_hyp", api.getHyp) &&
         resolveCall(library, "ps_end_utt", api.endUtt) &&
         resolveCall(library, "cmd_ln_init", api.configInit) &&
         resolveCall(library, "cmd_ln_free_r", api.configFree) &&
         resolveCall(library, "ckd_free", api.freeText) &&
         resolveCall(library, "cmn_live_get", api.channelGet) &&
         resolveCall(library, "cmn_live_set", api.channelSet);
}

std::optional<SphinxApi> loadSphinx() {
  QLibrary library(QStringLiteral("pocketsphinx"), 3);
  return loadCalls(library, &resolveAll);
}

}  // namespace

const SphinxApi* sphinxApi() {
  static const std::optional<SphinxApi> api = loadSphinx();
  return api ? &*api : nullptr;
}

}  // namespace zelvo

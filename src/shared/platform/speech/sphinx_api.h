#pragma once

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/feat.h>

namespace zelvo {

// The pocketsphinx and sphinxbase calls the decoder makes, resolved when voice search first loads
// a decoder instead of linked: the libraries and the numerical ones under them take milliseconds
// to load that a start, which listens to nothing, need not wait for.
struct SphinxApi {
  decltype(&ps_args) args = nullptr;
  decltype(&ps_init) init = nullptr;
  decltype(&ps_free) free = nullptr;
  decltype(&ps_lookup_word) lookupWord = nullptr;
  decltype(&ps_set_jsgf_string) setJsgfString = nullptr;
  decltype(&ps_set_search) setSearch = nullptr;
  decltype(&ps_get_feat) getFeat = nullptr;
  decltype(&ps_start_utt) startUtt = nullptr;
  decltype(&ps_process_raw) processRaw = nullptr;
  decltype(&ps_get_in_speech) getInSpeech = nullptr;
  decltype(&ps_get_hyp) getHyp = nullptr;
  decltype(&ps_end_utt) endUtt = nullptr;
  decltype(&cmd_ln_init) configInit = nullptr;
  decltype(&cmd_ln_free_r) configFree = nullptr;
  decltype(&ckd_free) freeText = nullptr;
  decltype(&cmn_live_get) channelGet = nullptr;
  decltype(&cmn_live_set) channelSet = nullptr;
};

// pocketsphinx's calls, the library (with sphinxbase under it) loaded by the first call in the
// process and kept loaded; null when it cannot be loaded or lacks a call. Thread-safe.
const SphinxApi* sphinxApi();

}  // namespace zelvo

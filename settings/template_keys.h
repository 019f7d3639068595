// The numbered template keys of %ZENOMAP: RacerShips, Shipn, PLANETn and
// HOMEPLANETn.
#pragma once

namespace zenomap {

class MessageSink;
struct Templates;

enum TemplateKeyResult {
  NotTemplateKey,    // the key has none of the template forms
  TemplateAccepted,  // stored in the templates
  TemplateRefused    // refused; its message has gone to the sink
};

// Tries the template forms in the order RacerShips, Shipn, PLANETn,
// HOMEPLANETn (key compared in upper case). On refusal adds the reason to
// out as an error and stores nothing.
TemplateKeyResult AssignTemplateKey(Templates& templates, const char* key, const char* value, MessageSink& out);

}  // namespace zenomap

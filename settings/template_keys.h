// The numbered template keys of %ZENOMAP: RacerShips, Shipn, PLANETn and
// HOMEPLANETn.
#pragma once

namespace zenomap {

enum TemplateKeyResult {
  NotTemplateKey,    // the key has none of the template forms
  TemplateAccepted,  // stored in the template tables
  TemplateRefused    // refused; its message has been printed
};

// Tries the template forms in the order RacerShips, Shipn, PLANETn,
// HOMEPLANETn (key compared in upper case). On refusal prints the reason
// with PrintError and stores nothing.
TemplateKeyResult AssignTemplateKey(const char* key, const char* value);

}  // namespace zenomap

#include "settings/run_options.h"

namespace zenomap {

RunOptions Options;

}  // namespace zenomap

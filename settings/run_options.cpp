#include "settings/run_options.h"

namespace zenomap {

RunOptions gRunOptions;

}  // namespace zenomap

#include "settings/run_options.h"

RunOptions Options;
int32_t WrapWidth = 0;
int32_t WrapHeight = 0;

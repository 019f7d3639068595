#include "settings/run_options.h"

RunOptions Options;

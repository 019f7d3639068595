#include "app/run.h"

#include "core/messages.h"

int RunZenomap(int, char**) {
  FatalError("The run sequence is not built yet.");
}

#include "launcher/data.h"

namespace larkmoor {

int Data::timeCount = 0;

}  // namespace larkmoor

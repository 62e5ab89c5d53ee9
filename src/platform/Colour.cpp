#include "platform/Colour.h"

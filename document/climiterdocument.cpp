#include "climiterdocument.h"

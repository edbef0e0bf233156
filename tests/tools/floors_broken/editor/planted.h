#pragma once
// Planted: a header of editor/ outside every floor folder.
#include "editor/shared/stageedit.h"

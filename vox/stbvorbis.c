/* The Vorbis decoder of the library: stb_vorbis.h carries its own
   implementation, compiled here once. Files are read by the player itself,
   so the stdio part is left out. */
#define STB_VORBIS_NO_STDIO
#include "stb_vorbis.h"

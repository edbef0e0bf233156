/*
 * Keeps a bare pointer to the installed platform, which must outlive its use.
 */
#include "base/platform.h"

namespace {
iPlatform* g_Platform = nullptr;
}

iPlatform& Platform()
{
    return g_Platform ? *g_Platform : DefaultPlatform();
}

void SetPlatform(iPlatform* platform)
{
    g_Platform = platform;
}

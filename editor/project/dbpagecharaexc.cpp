/*
 * Holds the error text RebuildCharaExcSurfaces shows after a failed rebuild.
 */
#include "editor/project/dbpagecharaexc.h"

const char* const CharaExcRebuildFailedText = "キャラの専用bmpの生成に失敗しました！";

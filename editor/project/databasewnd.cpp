/*
 * Finishes every page's store before the database is written, so one SaveAll covers them all, and
 * tells which tabs have animated previews.
 */
#include "editor/project/databasewnd.h"

bool DbTabAnimates(int tab)
{
    return tab == DbTabAnimeSet || tab == DbTabAnime;
}

bool ApplyDatabasePages(iDbPageStore* const* pages, int count, cDatabase& database,
                        const cDatabase::cFileReporter& reportFailure)
{
    for (int i = 0; i < count; ++i) {
        iDbPageStore* page = pages[i];
        if (!page)
            continue;
        if (page->IsShown())
            page->StoreList();
        page->AfterStore();
    }
    return database.SaveAll(reportFailure) == 1;
}

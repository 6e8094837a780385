/*
 * Holds the texts and art of a comics issue and reads them from a record; no field is marked as
 * required, and `pages` is a list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Record.h"

/// One issue of the comics.
struct ComicsData {
    std::string cover;
    std::string seriesName;
    std::string title;
    std::string description;
    std::string issueCode;
    std::string signature;
    std::vector<std::string> pages;

    void Fields(Record& r) {
        r("seriesName", seriesName)("title", title)("description", description)("issueCode", issueCode);
        r("cover", cover)("signature", signature)("pages", pages);
    }
};

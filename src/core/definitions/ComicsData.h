#pragma once

#include <string>
#include <vector>

/// One issue of the comics.
struct ComicsData {
    std::string cover;
    std::string seriesName;
    std::string title;
    std::string description;
    std::string issueCode;
    std::string signature;
    std::vector<std::string> pages;
};

#pragma once

#include "bake/Expression.h"
#include "bake/Files.h"

namespace bake {

class Pipeline;

/// An empty scope whose `file(path)` reads and expands JSON under the content folder.
Scope ContentScope(const fs::path& content);

/// Copies the layouts, definitions and backend data, expanding the JSON.
void QueueData(Pipeline& pipeline);
/// Merges each language's files into one table.
void QueueText(Pipeline& pipeline);

}  // namespace bake

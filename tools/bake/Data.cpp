/*
 * Writes plain JSON from content JSON that holds loops, conditions and expressions, and merges the
 * texts of each language into one asset. The queueing functions only add tasks; a task that
 * expands JSON builds its own ContentScope, so remembered files are shared within that task and
 * not between tasks. JsonExpander walks a parsed file: Turns decides in which scopes an object is
 * written, Merged and List write it for those scopes, and Text evaluates the strings. An
 * expression that calls file() comes back here through NestedScope, which expands the named file
 * with a deeper scope.
 */
#include "bake/Data.h"

#include <map>

#include "bake/Pipeline.h"

namespace bake {
namespace {

// A read made by a queued file itself has depth 0, so depths 0 to 8 allow nine reads inside each
// other and the tenth throws. This is what ends a cycle of files.
constexpr int DEEPEST_FILE_CHAIN = 8;

Json Parse(const SourceFile& file, const Json::parser_callback_t& callback = nullptr) {
    try {
        return Json::parse(file.text, callback);
    } catch (const Json::parse_error& error) {
        // The library's message opens with its own id and position, up to the first ": ", and the
        // file and line replace them. The error counts bytes from 1, while Place takes an offset
        // from 0.
        const std::string message = error.what();
        throw ContentError(file.Place(error.byte - 1), message.substr(message.find(": ") + 2));
    }
}

/// Expands the `$` keys and the `${}` expressions of one JSON file.
class JsonExpander {
public:
    explicit JsonExpander(const fs::path& path) : file(path) {}

    Json Expand(const Scope& scope) const { return Value(Parse(file), scope); }

private:
    Json Value(const Json& value, const Scope& scope) const {
        if (value.is_string()) return Text(value.get<std::string>(), scope);
        if (value.is_array()) return List(value, scope);
        if (value.is_object()) return Merged(value, Turns(value, scope));
        return value;
    }

    Json Text(const std::string& text, const Scope& scope) const {
        // The value keeps its type only if the first closing brace is also the last character:
        // "${1 + 2}" gives the number 3, while "n${1 + 2}" gives the text "n3".
        const bool isOneExpression = text.starts_with("${") && text.find('}') == text.size() - 1;
        return At(text, [&] {
            return isOneExpression ? Evaluate(text.substr(2, text.size() - 3), scope) : Json(Splice(text, "${", scope));
        });
    }

    Json List(const Json& items, const Scope& scope) const {
        Json list = Json::array();
        for (const Json& item : items) {
            if (!item.is_object()) {
                list.push_back(Value(item, scope));
                continue;
            }
            // Each turn adds an element of its own, and a failed `$if` adds none: {"$for": "i in
            // 1..3", "$value": "${i}"} puts 1, 2, 3 into the surrounding list.
            for (const Scope& turn : Turns(item, scope)) list.push_back(Merged(item, {turn}));
        }
        return list;
    }

    /// The object's members, once for each turn.
    Json Merged(const Json& object, const std::vector<Scope>& turns) const {
        // With one turn, `$value` stands in for the whole object. With several it reaches
        // AddMember, which refuses it, and with none the result is an empty object.
        if (object.contains("$value") && turns.size() == 1) return Value(object["$value"], turns[0]);
        Json merged = Json::object();
        for (const Scope& turn : turns) {
            for (const auto& member : object.items()) AddMember(merged, member.key(), member.value(), turn);
        }
        return merged;
    }

    void AddMember(Json& object, const std::string& key, const Json& value, const Scope& scope) const {
        if (key == "$for" || key == "$let" || key == "$if") return;
        // A key that opens with `${` computes a name. Any other `$` key is an error, so a misspelt
        // `$fi` is reported instead of being written out.
        if (key.starts_with('$') && !key.starts_with("${")) {
            throw ContentError(file.PlaceOf(key), "'" + key + "' means nothing here");
        }
        // The member goes away together with its key; Value alone would still write it as {}.
        if (value.contains("$if") && Turns(value, scope).empty()) return;
        const std::string name = ToText(Text(key, scope));
        // All turns write into the same object, so a `$for` needs keys that differ by turn, such
        // as "item${i}".
        if (object.contains(name)) throw ContentError(file.PlaceOf(key), "the key '" + name + "' is made twice");
        object[name] = Value(value, scope);
    }

    /// The scopes in which an object is to be written: its `$for`, then its `$let`, then its `$if`.
    std::vector<Scope> Turns(const Json& object, const Scope& scope) const {
        const std::string header = ToText(object.value("$for", Json("")));
        const std::string condition = ToText(object.value("$if", Json(true)));
        const Json names = object.value("$let", Json::object());
        std::vector<Scope> turns;
        // Without a `$for` the header is empty, and Loop then returns the given scope as the only
        // turn.
        for (Scope turn : At(header, [&] { return Loop(header, scope); })) {
            // Names are added one by one, so a `$let` can use those before it and the `$if` can
            // use them all. The `$for` sees none of them.
            for (const auto& name : names.items()) turn = turn.With(name.key(), Value(name.value(), turn));
            if (IsTrue(At(condition, [&] { return Evaluate(condition, turn); }))) turns.push_back(turn);
        }
        return turns;
    }

    template <class Work>
    std::invoke_result_t<Work> At(const std::string& snippet, const Work& work) const {
        // The place is searched for only after a failure. In nested calls the innermost place
        // wins, because Blame passes a ContentError through.
        return Blame([&] { return file.PlaceOf(snippet); }, work);
    }

    SourceFile file;
};

Scope NestedScope(const fs::path& content, int depth) {
    // Remembered, because a loop may ask for the same file on every turn.
    auto known = std::make_shared<std::pair<std::mutex, std::map<std::string, Json>>>();
    return Scope([content, depth, known](const std::string& path) {
        if (depth > DEEPEST_FILE_CHAIN) throw std::runtime_error("'" + path + "' reads itself");
        auto& [mutex, files] = *known;
        // The lock is held through the expansion, so a file is expanded once per scope. Nested
        // reads do not wait for it, since the deeper scope has its own mutex and map. The path
        // alone can serve as the key because the file sees none of its reader's names.
        const std::scoped_lock lock(mutex);
        if (!files.contains(path))
            files.emplace(path, JsonExpander(content / path).Expand(NestedScope(content, depth + 1)));
        return files.at(path);
    });
}

Asset MergeLanguage(const fs::path& folder, const Scope& scope) {
    std::map<std::string, Json> table;
    std::map<std::string, fs::path> homes;
    for (const fs::path& path : ListFiles(folder, ".json")) {
        const SourceFile file(path);
        // Keys are claimed while parsing, which would otherwise swallow a repeat within one file.
        Parse(file, [&](int depth, Json::parse_event_t event, const Json& key) {
            // Depth 1 is the top-level object. Keys are compared as written, before expansion;
            // `$let` and `$for` may recur because they only steer their own file.
            const bool isTextKey = event == Json::parse_event_t::key && depth == 1 && key != "$let" && key != "$for";
            if (!isTextKey || homes.emplace(key.get<std::string>(), path).second) return true;
            throw ContentError(file.PlaceOf(key.dump()),
                               key.dump() + " is already defined in " + homes.at(key).filename().string());
        });
        const Json texts = JsonExpander(path).Expand(scope);
        for (const auto& text : texts.items()) {
            if (!texts.is_object() || !text.value().is_string()) {
                throw ContentError(file.PlaceOf(text.key()), "a text file is one flat object of texts");
            }
            table[text.key()] = text.value();
        }
    }
    // The map has sorted the keys, so the output does not depend on how the texts are spread over
    // files.
    const Json flat = Json::object_t(table.begin(), table.end());
    return {"text/" + folder.filename().string(), {{"type", "text"}}, ".json", flat.dump()};
}

}  // namespace

Scope ContentScope(const fs::path& content) {
    return NestedScope(content, 0);
}

void QueueData(Pipeline& pipeline) {
    const fs::path& content = pipeline.Source();
    for (const char* folder : {"layouts", "definitions", "backend"}) {
        for (const fs::path& file : ListFiles(content / folder)) {
            // The task holds copies of the paths, but only a reference to the pipeline, which must
            // outlive it.
            pipeline.Queue(file, [&pipeline, content, file] {
                const bool isJson = file.extension() == ".json";
                pipeline.Write(file.lexically_relative(content),
                               isJson ? JsonExpander(file).Expand(ContentScope(content)).dump(1) : ReadFile(file));
            });
        }
    }
}

void QueueText(Pipeline& pipeline) {
    const fs::path languages = pipeline.Source() / "text";
    // Unlike ListFiles, directory_iterator throws when the folder is missing.
    if (!fs::is_directory(languages)) return;
    for (const fs::path& folder : fs::directory_iterator(languages)) {
        if (fs::is_directory(folder))
            pipeline.Queue(folder, [&pipeline, folder] {
                pipeline.Publish(MergeLanguage(folder, ContentScope(pipeline.Source())));
            });
    }
}

}  // namespace bake

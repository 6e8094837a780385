/*
 * Evaluates the expressions found in content. Evaluate has Parser turn the text into a Term, a
 * tree of closures, and then runs that on a Scope; names and functions are looked up only in this
 * second step, so an unknown one in a skipped branch raises no error. A Scope is a chain of
 * bindings that With extends without changing the original. Loop and Splice cut a longer text into
 * expressions and pass each to Evaluate. Failures are exceptions that quote the expression, and
 * the caller adds the file and line.
 */
#include "bake/Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "bake/Files.h"

namespace bake {
namespace {

using Arguments = std::vector<Json>;
/// A parsed expression. Evaluating apart from parsing lets `?:`, `&&` and `||` skip the side they do not need.
using Term = std::function<Json(const Scope&)>;

// sin() and cos() take degrees, so sin(30) is 0.5 once Number has rounded it.
constexpr double DEGREE = std::numbers::pi / 180;
// Keeps a mistyped bound from filling the memory with a huge list.
constexpr double LONGEST_RANGE = 100'000;

double Real(const Json& value) {
    // Nothing is converted: the text '3' and the value true are refused.
    if (!value.is_number()) throw std::runtime_error(value.dump() + " is not a number");
    return value.get<double>();
}

Json Range(const Json& first, const Json& last) {
    if (Real(last) - Real(first) > LONGEST_RANGE) throw std::runtime_error("the range is too long");
    Json list = Json::array();
    // Both ends are included and lose their fractions: 0.5..2.7 gives 0, 1, 2. A last value below
    // the first gives an empty list.
    for (auto i = first.get<int64_t>(); i <= last.get<int64_t>(); ++i) list.push_back(i);
    return list;
}

Json Add(const Json& a, const Json& b) {
    // One text is enough to make the result a text: 'a' + 1 is "a1". Two lists are joined, and
    // everything else must be numbers.
    if (a.is_string() || b.is_string()) return ToText(a) + ToText(b);
    if (!a.is_array() || !b.is_array()) return Number(Real(a) + Real(b));
    // The insertion must not read from the list it grows, so it works on a copy; that lets a list
    // be added to itself.
    Json joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

Json Member(const Json& owner, const Json& key) {
    // Objects answer only to text keys and lists only to numbers from 0 up to their size. A name
    // after a dot is a text, so a list item needs brackets: list[0], not list.0.
    if (key.is_string() && owner.contains(key.get<std::string>())) return owner[key.get<std::string>()];
    if (owner.is_array() && key.is_number() && key >= 0 && key < owner.size()) return owner[key.get<size_t>()];
    throw std::runtime_error("there is no item " + key.dump());
}

Json Operate(std::string_view op, const Json& a, const Json& b) {
    // Equality comes before the conversion to numbers, because it accepts values of every type.
    // The operators below Add take numbers only.
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "..") return Range(a, b);
    if (op == "+") return Add(a, b);
    const double x = Real(a);
    const double y = Real(b);
    if (op == "<=") return x <= y;
    if (op == ">=") return x >= y;
    if (op == "<") return x < y;
    if (op == ">") return x > y;
    if (op == "-") return Number(x - y);
    if (op == "*") return Number(x * y);
    if (op == "/") return Number(x / y);
    // The result takes the sign of the divisor, so an index can wrap around: -1 % 4 is -1 - 4 *
    // floor(-0.25) = 3.
    if (op == "%") return Number(x - y * std::floor(x / y));
    // The parser passes no other operator than `^` this far.
    return Number(std::pow(x, y));
}

Json Round(const Arguments& args) {
    const double step = args.size() > 1 ? Real(args[1]) : 1;
    // Rounds to a multiple of the step: round(8, 5) is round(1.6) * 5 = 10. A step of 0 ends in
    // NaN, which Number refuses.
    return Number(std::round(Real(args[0]) / step) * step);
}

Json Sum(const Arguments& args) {
    double sum = 0;
    for (const Json& term : args[0]) sum += Real(term);
    return Number(sum);
}

Json Pad(const Arguments& args) {
    const std::string digits = ToText(args[0]);
    // Taking the larger size first keeps the unsigned subtraction from wrapping: pad(7, 3) is
    // "007", and pad(1234, 3) stays "1234". A missing width makes at() throw.
    return std::string(std::max(args.at(1).get<size_t>(), digits.size()) - digits.size(), '0') + digits;
}

Json Lower(const Arguments& args) {
    std::string text = ToText(args[0]);
    // The cast to unsigned matters because std::tolower is undefined for negative values other
    // than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Json Keys(const Arguments& args) {
    Json keys = Json::array();
    // For a list, the keys are its positions as texts: "0", "1" and so on.
    for (const auto& member : args[0].items()) keys.push_back(member.key());
    return keys;
}

Json Has(const Arguments& args) {
    // An object is searched by key, a list by value.
    if (args[0].is_object()) return args[0].contains(ToText(args.at(1)));
    return std::find(args[0].begin(), args[0].end(), args.at(1)) != args[0].end();
}

Json Rand(const Arguments& args) {
    constexpr int DIGITS = 6;
    // The same arguments always give the same number, so repeated bakes agree; vary an argument to
    // get another. Six hex digits fit an int, and dividing by 16^6 gives a value from 0 to just
    // below 1.
    return Number(std::stoi(Sha256(Json(args).dump()).substr(0, DIGITS), nullptr, 16) / std::pow(16.0, DIGITS));
}

Json Call(const std::string& name, const Arguments& args, const Scope& scope) {
    // min() and max() compare their arguments, not the items of a list given as one argument.
    // len() counts the bytes of a text.
    static const std::map<std::string, Json (*)(const Arguments&)> FUNCTIONS = {
        {"round", Round},
        {"floor", [](const Arguments& a) { return Number(std::floor(Real(a[0]))); }},
        {"ceil", [](const Arguments& a) { return Number(std::ceil(Real(a[0]))); }},
        {"abs", [](const Arguments& a) { return Number(std::abs(Real(a[0]))); }},
        {"sin", [](const Arguments& a) { return Number(std::sin(Real(a[0]) * DEGREE)); }},
        {"cos", [](const Arguments& a) { return Number(std::cos(Real(a[0]) * DEGREE)); }},
        {"min", [](const Arguments& a) { return *std::min_element(a.begin(), a.end()); }},
        {"max", [](const Arguments& a) { return *std::max_element(a.begin(), a.end()); }},
        {"len", [](const Arguments& a) { return Json(a[0].is_string() ? ToText(a[0]).size() : a[0].size()); }},
        {"sum", Sum},
        {"pad", Pad},
        {"lower", Lower},
        {"keys", Keys},
        {"has", Has},
        {"rand", Rand},
    };
    // Checked here for all functions, which is why they can read args[0] without a test. Further
    // arguments need at() or a size check.
    if (args.empty()) throw std::runtime_error(name + "() needs an argument");
    // file() stands outside the table because it needs the scope.
    if (name == "file") return scope.File(ToText(args[0]));
    const auto function = FUNCTIONS.find(name);
    if (function == FUNCTIONS.end()) throw std::runtime_error("unknown function '" + name + "'");
    return function->second(args);
}

Arguments EvaluateAll(const std::vector<Term>& terms, const Scope& scope) {
    Arguments values;
    for (const Term& term : terms) values.push_back(term(scope));
    return values;
}

Term Constant(Json value) {
    return [value = std::move(value)](const Scope&) { return value; };
}

Term Combine(std::string_view op, Term a, Term b) {
    // `op` stays a view, so it must point to text that outlives the term, as the parser's operator
    // literals do.
    return [op, a = std::move(a), b = std::move(b)](const Scope& scope) -> Json {
        // The right side runs only if the left has not settled the result, so has(m, 'k') && m.k >
        // 1 works without the key. The result is a boolean, not one of the operands.
        if (op == "||") return IsTrue(a(scope)) || IsTrue(b(scope));
        if (op == "&&") return IsTrue(a(scope)) && IsTrue(b(scope));
        return Operate(op, a(scope), b(scope));
    };
}

/// Recursive descent over one expression.
class Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    Term Whole() {
        Term term = Choice();
        SkipBlanks();
        // Leftover text is an error; otherwise "1 2" would quietly evaluate to 1.
        if (!rest.empty()) throw std::runtime_error("unexpected '" + std::string(rest) + "'");
        return term;
    }

private:
    Term Choice() {
        Term condition = Binary(0);
        if (!Take("?")) return condition;
        Term yes = Choice();
        Expect(":");
        // The last branch is parsed in the capture list, after the colon is taken. As it is a
        // whole Choice again, a ? b : c ? d : e groups to the right.
        return [condition, yes, no = Choice()](const Scope& s) { return IsTrue(condition(s)) ? yes(s) : no(s); };
    }

    Term Binary(size_t level) {
        // A longer operator must stand before its own prefix, or Take would read "<=" as "<".
        // Since ".." binds more loosely than "+", 0..n - 1 ends at n - 1.
        static const std::vector<std::vector<std::string_view>> LOOSEST_FIRST = {
            {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {".."}, {"+", "-"}, {"*", "/", "%"}};
        if (level == LOOSEST_FIRST.size()) return Unary();
        const auto& operators = LOOSEST_FIRST[level];
        Term left = Binary(level + 1);
        while (true) {
            // The search consumes the operator it finds, as Take moves past a match.
            const auto op = std::ranges::find_if(operators, [this](std::string_view token) { return Take(token); });
            if (op == operators.end()) return left;
            // Folding into `left` groups to the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
            left = Combine(*op, left, Binary(level + 1));
        }
    }

    Term Unary() {
        // The sign applies after a power: -2^2 is 0 - 2^2 = -4.
        if (Take("-")) return Combine("-", Constant(0), Unary());
        if (Take("!")) return [term = Unary()](const Scope& s) { return Json(!IsTrue(term(s))); };
        Term base = Postfix();
        // The exponent is a Unary, which allows 2^-1 and groups to the right: 2^3^2 is 2^9 = 512.
        return Take("^") ? Combine("^", base, Unary()) : base;
    }

    Term Postfix() {
        Term term = Primary();
        while (true) {
            // Blanks must go before the test for "..", or a range written as "a .. b" would lose
            // its first dot to the member access.
            SkipBlanks();
            Term key;
            if (Take("[")) {
                key = Choice();
                Expect("]");
            } else if (!rest.starts_with("..") && Take(".")) {
                key = Constant(Name());
            } else {
                return term;
            }
            term = [term, key](const Scope& s) { return Member(term(s), key(s)); };
        }
    }

    Term Primary() {
        if (Take("(")) {
            Term inner = Choice();
            Expect(")");
            return inner;
        }
        // The items are parsed now, in the capture list, and evaluated on each run.
        if (Take("[")) return [items = List("]")](const Scope& s) { return Json(EvaluateAll(items, s)); };
        if (Take("'")) return Constant(QuotedText());
        // Take has already skipped the blanks, so the first character decides.
        if (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.')) return Literal();
        Take("$");  // Drawings write names with a dollar sign everywhere else.
        const std::string name = Name();
        if (name == "true" || name == "false" || name == "null") return Constant(Json::parse(name));
        if (Take("(")) return [name, args = List(")")](const Scope& s) { return Call(name, EvaluateAll(args, s), s); };
        return [name](const Scope& s) { return s.Get(name); };
    }

    std::vector<Term> List(std::string_view closer) {
        std::vector<Term> items;
        // An empty list is fine, but a comma must be followed by a value.
        while (!Take(closer)) {
            if (!items.empty()) Expect(",");
            items.push_back(Choice());
        }
        return items;
    }

    Term Literal() {
        // Cutting at ".." keeps "1..3" a range; from_chars would otherwise take "1." as the number
        // and leave ".3".
        const std::string_view digits = rest.substr(0, rest.find(".."));
        double value = 0;
        rest.remove_prefix(std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr - digits.data());
        return Constant(Number(value));
    }

    std::string QuotedText() {
        // There are no escapes, so a text cannot contain a single quote. Leading blanks survive
        // because Take skips only those before a token.
        std::string text(rest.substr(0, rest.find('\'')));
        rest.remove_prefix(text.size());
        Expect("'");
        return text;
    }

    std::string Name() {
        const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        std::string name(rest.begin(), end);
        if (name.empty()) throw std::runtime_error("a value is missing");
        rest.remove_prefix(name.size());
        return name;
    }

    // When only blanks are left the search returns npos, which the minimum turns into the
    // remaining size.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

    bool Take(std::string_view token) {
        SkipBlanks();
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) throw std::runtime_error("'" + std::string(token) + "' is missing");
    }

    std::string_view rest;
};

void AppendTurns(const std::string& clause, const Scope& scope, std::vector<Scope>& turns) {
    constexpr std::string_view IN = " in ";
    // The first " in " divides the clause; the names before it are the item and, optionally, its
    // position counted from 0.
    const size_t in = clause.find(IN);
    const auto names = Split(clause.substr(0, in), ",");
    if (in == std::string::npos || names.empty()) throw std::runtime_error("'" + clause + "' is not 'name in list'");
    const Json list = Evaluate(clause.substr(in + IN.size()), scope);
    if (!list.is_array()) throw std::runtime_error("'" + clause + "' does not walk a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const Scope turn = scope.With(names[0], list[i]);
        turns.push_back(names.size() > 1 ? turn.With(names[1], i) : turn);
    }
}

}  // namespace

// A link in the chain of names. Scopes made from a common one share its links, which are never
// changed.
struct Scope::Binding {
    std::string name;
    Json value;
    std::shared_ptr<const Binding> outer;
};

// The reader is shared, so copying a scope does not copy the function.
Scope::Scope(FileReader reader) : readFile(std::make_shared<FileReader>(std::move(reader))) {}

Scope Scope::With(std::string name, Json value) const {
    Scope inner = *this;
    // The new link points to the old chain, so an inner name hides an outer one of the same name.
    inner.innermost = std::make_shared<Binding>(Binding{std::move(name), std::move(value), innermost});
    return inner;
}

const Json& Scope::Get(std::string_view name) const {
    for (const Binding* binding = innermost.get(); binding; binding = binding->outer.get()) {
        // The reference points into the link and lasts only as long as some scope holds that
        // chain.
        if (binding->name == name) return binding->value;
    }
    throw std::runtime_error("unknown name '" + std::string(name) + "'");
}

Json Scope::File(const std::string& path) const {
    // With the default, empty reader this throws std::bad_function_call.
    return (*readFile)(path);
}

Json Evaluate(std::string_view expression, const Scope& scope) {
    try {
        // ContentError is also a std::exception, so its handler must come first. It comes from
        // reading another file and already names the place there; any other error gets the
        // expression appended.
        return Parser(expression).Whole()(scope);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(error.what() + (" in {" + std::string(expression) + "}"));
    }
}

std::vector<Scope> Loop(std::string_view header, const Scope& scope) {
    std::vector<Scope> turns{scope};
    for (const std::string& clause : Split(header, ";")) {
        // Every clause multiplies the turns so far, the last one changing fastest: "x in 1..2; y
        // in 1..3" gives six. A later list may use the earlier names, and an empty list leaves no
        // turns.
        for (const Scope& outer : std::exchange(turns, {})) AppendTurns(clause, outer, turns);
    }
    return turns;
}

std::string Splice(std::string_view text, std::string_view opener, const Scope& scope) {
    std::string result;
    for (size_t open = 0; (open = text.find(opener)) != std::string_view::npos;) {
        const size_t start = open + opener.size();
        // The first closing brace ends the expression, even inside quotes.
        const size_t close = text.find('}', start);
        if (close == std::string_view::npos) throw std::runtime_error("'}' is missing");
        result.append(text.substr(0, open)).append(ToText(Evaluate(text.substr(start, close - start), scope)));
        // Only the unread text is searched again, so an opener inside an inserted value is not
        // expanded: "a${1 + 1}b" becomes "a2b".
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool IsTrue(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Null, 0, an empty text, an empty list and an empty object are false. The texts "0" and
    // "false" are true.
    return value.is_string() ? !value.get_ref<const std::string&>().empty() : !value.empty() && value != 0;
}

std::string ToText(const Json& value) {
    // A text comes without the quotes that dump() would add.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json Number(double value) {
    constexpr double PRECISION = 1e9;
    constexpr double LARGEST_WHOLE = 9e18;
    // The limit lies below the largest int64_t, so the cast below cannot overflow. The negated
    // comparison also catches NaN, and infinity from a division by zero.
    if (!(std::abs(value) < LARGEST_WHOLE)) throw std::runtime_error("the result is not a usable number");
    // 2.9999999999 becomes the integer 3, which prints as "3" and not "3.0". Other values keep
    // nine decimals, so 0.1 + 0.2 is 0.3.
    if (std::abs(value - std::round(value)) < 1 / PRECISION) return static_cast<int64_t>(std::round(value));
    return std::round(value * PRECISION) / PRECISION;
}

}  // namespace bake

/*
 * Turns the text of a reference into a RefPath with one cursor that moves left to right. The first
 * character decides the head: a slash starts an object path with an optional class, anything else
 * a class name with an optional index. The name and index steps follow, and for a class head the
 * first step may then be taken over as a class-wide value. Only the class tables are consulted,
 * never a world, so a reference can be parsed before its scene exists.
 */
#include "app/scenario/ref.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "app/scenario/errors.h"
#include "platform/core/class_wide.h"
#include "platform/core/registry.h"

namespace hs::scenario {

namespace {

bool IsNameChar(char c) { return std::isalnum((unsigned char)c) || c == '_'; }

// Walks one reference text, left to right.
class RefReader {
public:
    // The text is held by reference and must outlive the reader.
    explicit RefReader(const std::string& s) : s_(s) {}

    bool AtEnd() const { return i_ == s_.size(); }
    // The end reads as '\0', so callers can compare without a bounds check; Skip has none and must
    // follow a Peek that matched.
    char Peek() const { return AtEnd() ? '\0' : s_[i_]; }
    void Skip() { ++i_; }

    // A plain name, or a quoted one.
    std::string Name(const char* what) {
        if (Peek() == '"') return ReadQuoted(s_, i_);
        size_t start = i_;
        while (!AtEnd() && IsNameChar(s_[i_])) ++i_;
        if (i_ == start) throw ParseError(std::string("expected ") + what + Found());
        return s_.substr(start, i_ - start);
    }

    // An object name in a path: anything up to the next separator.
    std::string PathName() {
        if (Peek() == '"') return ReadQuoted(s_, i_);
        // Wider than Name: spaces and other signs are accepted, so /Main Menu.alpha needs no
        // quotes here.
        size_t start = i_;
        while (!AtEnd() && std::string_view("/:.[]\"").find(s_[i_]) == std::string_view::npos) ++i_;
        if (i_ == start) throw ParseError("expected an object name" + Found());
        return s_.substr(start, i_ - start);
    }

    // "[i]" with the '[' already read.
    int Index() {
        int index = -1;
        auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + s_.size(), index);
        // The cursor moves to where the number stopped, so that Peek can look for the ']'. "[-1]"
        // parses but is refused as negative, and a number too large for int fails in `ec`.
        i_ = size_t(end - s_.data());
        if (ec != std::errc() || index < 0 || Peek() != ']')
            throw ParseError("expected a whole number and ']' in \"" + s_ + "\"");
        ++i_;
        return index;
    }

    std::string Found() const {
        return AtEnd() ? " at the end of \"" + s_ + "\"" : " at \"" + s_.substr(i_) + "\"";
    }

private:
    const std::string& s_;
    size_t i_ = 0;
};

const ClassInfo* ClassNamed(const std::string& name) {
    const ClassInfo* cls = Registry::Get().Find(name);
    if (!cls) throw ParseError("unknown class \"" + name + "\"");
    return cls;
}

// A class head's first step may name a class-wide value instead of a field;
// a class known by its class-wide values alone has nothing else to name.
void TakeClassWide(RefPath& ref, const std::string& head) {
    // With an index the reference means one live component, so no class-wide value is looked for.
    if (ref.classIndex < 0 && !ref.steps.empty() && !ref.steps[0].name.empty())
        ref.classWide = ClassWideValues::Find(head, ref.steps[0].name);
    if (ref.classWide) {
        // The value now stands for this step: Class.value.x keeps only .x.
        ref.steps.erase(ref.steps.begin());
    } else if (!ref.cls) {
        throw ParseError("\"" + ref.text + "\": " + head +
                         " is reached only through its class-wide values");
    }
}

}  // namespace

RefPath ParseRef(const std::string& source) {
    RefPath ref;
    ref.text = source;
    RefReader r(source);
    std::string head;  // a class head's name
    if (r.Peek() == '/') {
        while (r.Peek() == '/') {
            r.Skip();
            ref.objectPath += "/" + r.PathName();
        }
        if (r.Peek() == ':') {
            r.Skip();
            ref.cls = ClassNamed(r.Name("a class name after ':'"));
        }
    } else {
        head = r.Name("a class name or an /object path");
        // A class known by its class-wide values may be absent from the registry, which leaves
        // `cls` null. TakeClassWide accepts that only if the first step names such a value.
        ref.cls = ClassWideValues::HasClass(head) ? Registry::Get().Find(head) : ClassNamed(head);
        if (r.Peek() == '[') {
            r.Skip();
            ref.classIndex = r.Index();
        }
    }
    while (!r.AtEnd()) {
        if (r.Peek() == '.') {
            r.Skip();
            ref.steps.push_back({r.Name("a field name after '.'")});
        } else if (r.Peek() == '[') {
            r.Skip();
            ref.steps.push_back({"", r.Index()});
        } else {
            throw ParseError("unexpected text" + r.Found());
        }
    }
    // `head` is empty for an object path; class-wide names after /Path:Class are found later, when
    // the reference is resolved.
    if (!head.empty()) TakeClassWide(ref, head);
    return ref;
}

// "Player.hp" gives Player, while "/Path" and a quoted start give an empty string.
std::string LeadingName(const std::string& source) {
    size_t n = 0;
    while (n < source.size() && IsNameChar(source[n])) ++n;
    return source.substr(0, n);
}

std::string StepsText(const std::vector<PathStep>& steps, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end; ++i)
        out += steps[i].name.empty() ? "[" + std::to_string(steps[i].index) + "]"
                                     : "." + steps[i].name;
    return out;
}

}  // namespace hs::scenario

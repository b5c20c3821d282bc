/*
 * Implements a variant value whose arrays and dictionaries sit in heap boxes owned through
 * unique_ptr, so copying one copies the whole tree below it while moving one hands over a pointer.
 * The code here keeps a box non-null as long as the value's type says array or dictionary;
 * mutators and comparison dereference it without a check. Reads are forgiving: a lookup that fails
 * yields a shared null value, and the conversions turn null into the caller's fallback. Writes are
 * forgiving too, replacing a value of the wrong type with a fresh container.
 */
#include "engine/data/Value.h"

#include "engine/data/NumberText.h"

namespace eng {
namespace {

template <class T>
std::unique_ptr<T> cloneBox(const std::unique_ptr<T>& p) {
    // A null box is copied as an empty container, so the copy still has something to dereference.
    return p ? std::make_unique<T>(*p) : std::make_unique<T>();
}

}  // namespace

Value::Value(ValueArray array) : v_(std::make_unique<ValueArray>(std::move(array))) {}
Value::Value(ValueDict dict) : v_(std::make_unique<ValueDict>(std::move(dict))) {}

Value::Value(const Value& o) {
    *this = o;
}

Value::Value(Value&& o) noexcept : v_(std::move(o.v_)) {
    // A moved-from variant keeps its alternative, which for a container would be a null box under
    // an array or dictionary type. Resetting it makes the source a plain null value.
    o.v_ = std::monostate{};
}

Value& Value::operator=(const Value& o) {
    if (this == &o)
        return *this;
    // Copy first: `o` may live inside this value's own array or dictionary.
    Storage copy;
    switch (o.type()) {
        case Type::Array:
            copy = cloneBox(std::get<std::unique_ptr<ValueArray>>(o.v_));
            break;
        case Type::Dictionary:
            copy = cloneBox(std::get<std::unique_ptr<ValueDict>>(o.v_));
            break;
        default:
            std::visit(
                [&copy](const auto& x) {
                    using X = std::decay_t<decltype(x)>;
                    // The visitor is instantiated for the unique_ptr alternatives as well, whose
                    // copy would not compile; the cases above have already handled those.
                    if constexpr (std::is_copy_constructible_v<X>)
                        copy = x;
                },
                o.v_);
    }
    // The old content is released here, once the copy is complete, so a copy that throws leaves
    // this value unchanged.
    v_ = std::move(copy);
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    // Without this check a scalar moved onto itself would be reset to null by the short path
    // below.
    if (this == &o)
        return *this;
    if (!isArray() && !isDict()) {
        // Nothing here can hold `o`: the common case (a value stored into a fresh entry) moves
        // once.
        v_ = std::move(o.v_);
        o.v_ = std::monostate{};
        return *this;
    }
    // Move out first: `o` may live inside this value's own array or dictionary.
    Storage taken = std::move(o.v_);
    // This has to come before the next assignment, which may destroy the container `o` lives in.
    o.v_ = std::monostate{};
    v_ = std::move(taken);
    return *this;
}

Value::~Value() = default;

Value Value::dict() {
    return Value(ValueDict{});
}

Value Value::dict(std::initializer_list<std::pair<std::string, Value>> entries) {
    ValueDict d;
    d.reserve(entries.size());
    // Elements of an initializer_list are const, so the values are deep-copied rather than moved.
    for (const auto& [key, value] : entries)
        d.set(key, value);
    return Value(std::move(d));
}

Value Value::array() {
    return Value(ValueArray{});
}

Value Value::array(std::initializer_list<Value> items) {
    return Value(ValueArray(items));
}

// One shared instance that lives until the program ends, so the references handed out by get() and
// at() stay valid after the value they were asked of is gone.
const Value& Value::null() {
    static const Value kNull;
    return kNull;
}

// The fallback serves null, data and containers. A string without a number does not get it: the
// result is then what parseLeadingInt leaves in `value`.
int64_t Value::asInt64(int64_t fallback) const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_) ? 1 : 0;
        case Type::Integer:
            return std::get<int64_t>(v_);
        case Type::Real:
            return realToInt(std::get<double>(v_));
        case Type::String:
            return parseLeadingInt(std::get<std::string>(v_)).value;
        case Type::Date:
            return std::get<DateTime>(v_).unixSeconds;
        default:
            return fallback;
    }
}

int Value::asInt(int fallback) const {
    return clampToInt32(asInt64(fallback));
}

double Value::asReal(double fallback) const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_) ? 1.0 : 0.0;
        case Type::Integer:
            // Integers beyond 2^53 may round: 9007199254740993 becomes 9007199254740992.
            return static_cast<double>(std::get<int64_t>(v_));
        case Type::Real:
            return std::get<double>(v_);
        case Type::String:
            return parseLeadingReal(std::get<std::string>(v_)).value;
        case Type::Date:
            return static_cast<double>(std::get<DateTime>(v_).unixSeconds);
        default:
            return fallback;
    }
}

bool Value::asBool(bool fallback) const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_);
        case Type::Integer:
            return std::get<int64_t>(v_) != 0;
        case Type::Real:
            return std::get<double>(v_) != 0.0;
        case Type::String: {
            const std::string& s = std::get<std::string>(v_);
            // An exact comparison with two spellings, so "False" and "0.0" both count as true.
            return s != "0" && s != "false";
        }
        // Dates land here too, although asInt64 and asReal convert them.
        default:
            return fallback;
    }
}

std::string Value::asString(std::string_view fallback) const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_) ? "true" : "false";
        case Type::Integer:
            return std::to_string(std::get<int64_t>(v_));
        case Type::Real: {
            double d = std::get<double>(v_);
            if (auto text = shortestRealText(d))
                return *text;
            // Reached when there is no shortest text for the number; NaN is the one value that
            // differs from itself.
            return d != d ? "nan" : (d > 0 ? "inf" : "-inf");
        }
        case Type::String:
            return std::get<std::string>(v_);
        case Type::Date:
            return formatIsoDate(std::get<DateTime>(v_));
        case Type::Data: {
            const Bytes& b = std::get<Bytes>(v_);
            // The bytes are taken raw, zero bytes included, not as the Base64 text that the
            // property-list writer produces.
            return std::string(b.begin(), b.end());
        }
        default:
            return std::string(fallback);
    }
}

const ValueArray* Value::getIfArray() const {
    auto p = std::get_if<std::unique_ptr<ValueArray>>(&v_);
    return p ? p->get() : nullptr;
}

ValueArray* Value::getIfArray() {
    auto p = std::get_if<std::unique_ptr<ValueArray>>(&v_);
    return p ? p->get() : nullptr;
}

const ValueDict* Value::getIfDict() const {
    auto p = std::get_if<std::unique_ptr<ValueDict>>(&v_);
    return p ? p->get() : nullptr;
}

ValueDict* Value::getIfDict() {
    auto p = std::get_if<std::unique_ptr<ValueDict>>(&v_);
    return p ? p->get() : nullptr;
}

const Value* Value::find(std::string_view key) const {
    const ValueDict* d = getIfDict();
    return d ? d->find(key) : nullptr;
}

Value* Value::find(std::string_view key) {
    ValueDict* d = getIfDict();
    return d ? d->find(key) : nullptr;
}

const Value& Value::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : null();
}

// The fallback covers a missing key, a value that is no dictionary and an entry asInt64 cannot
// convert. An entry of another type is converted, so the string "12" reads as 12.
int64_t Value::getInt64(std::string_view key, int64_t fallback) const {
    return get(key).asInt64(fallback);
}

int Value::getInt(std::string_view key, int fallback) const {
    return get(key).asInt(fallback);
}

double Value::getReal(std::string_view key, double fallback) const {
    return get(key).asReal(fallback);
}

bool Value::getBool(std::string_view key, bool fallback) const {
    return get(key).asBool(fallback);
}

std::string Value::getString(std::string_view key, std::string_view fallback) const {
    return get(key).asString(fallback);
}

Value& Value::set(std::string key, Value v) {
    // Anything but a dictionary is discarded first: the integer 5 after set("a", 1) is a
    // dictionary with that one entry. `v` is a parameter of its own, so it survives this even when
    // it was copied from inside the old content.
    if (!isDict())
        v_ = std::make_unique<ValueDict>();
    getIfDict()->set(std::move(key), std::move(v));
    return *this;
}

bool Value::erase(std::string_view key) {
    ValueDict* d = getIfDict();
    return d && d->erase(key);
}

const Value& Value::at(size_t index) const {
    const ValueArray* a = getIfArray();
    return a && index < a->size() ? (*a)[index] : null();
}

// Null when out of range, unlike at(), because a caller could write through the pointer and must
// not reach the shared null value.
Value* Value::atPtr(size_t index) {
    ValueArray* a = getIfArray();
    return a && index < a->size() ? &(*a)[index] : nullptr;
}

Value& Value::push(Value v) {
    if (!isArray())
        v_ = std::make_unique<ValueArray>();
    getIfArray()->push_back(std::move(v));
    return *this;
}

// Counts direct items or entries; a string or data has size 0 whatever its length.
size_t Value::size() const {
    if (const ValueArray* a = getIfArray())
        return a->size();
    if (const ValueDict* d = getIfDict())
        return d->size();
    return 0;
}

bool Value::operator==(const Value& o) const {
    // Types are not converted for comparison: integer 1 and real 1.0 differ.
    if (type() != o.type())
        return false;
    switch (type()) {
        case Type::Array:
            // Comparing the variants would compare box addresses, making equal arrays unequal, so
            // the contents are compared.
            return *getIfArray() == *o.getIfArray();
        case Type::Dictionary:
            return *getIfDict() == *o.getIfDict();
        default:
            return v_ == o.v_;
    }
}

}  // namespace eng

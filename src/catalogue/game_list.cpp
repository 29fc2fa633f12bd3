#include "catalogue/game_list.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "catalogue/data_file.h"
#include "catalogue/filter_items.h"
#include "catalogue/record_cut.h"
#include "catalogue/rom_scan.h"

namespace arvok {

namespace {

// One active filter: the record field and the value it must hold exactly.
struct Filter {
    int field;
    std::string_view value;
};

bool InCategory(RecordCut& record, Category category) {
    auto neoGeoParent = [&record] {
        return record.field(kParent).substr(0, kNeoGeoSet.size()) == kNeoGeoSet;
    };
    auto typeIs = [&record](char mark) {
        std::string_view type = record.field(kType);
        return !type.empty() && type[0] == mark;
    };
    switch (category) {
    case Category::Originals:
        return typeIs('O');
    case Category::Clones:
        return typeIs('C') && !neoGeoParent();
    case Category::NoNeoGeo:
        return !neoGeoParent();
    case Category::NeoGeo:
        return neoGeoParent();
    default:
        return true;
    }
}

// Whether the record holds the value of every filter, each field cut when first asked for.
bool Passes(RecordCut& record, const std::vector<Filter>& filters) {
    return std::all_of(filters.begin(), filters.end(),
                       [&record](const Filter& f) { return record.field(f.field) == f.value; });
}

std::vector<Filter> ActiveFilters(const FilterItems& items, const ListChoice& choice) {
    std::vector<Filter> filters;
    auto add = [&](int field, const std::vector<std::string>& combo, const std::string& value) {
        if (!combo.empty() && value != combo.front())
            filters.push_back({field, value});
    };
    add(kGenre, items.genre, choice.genre);
    add(kManufacturer, items.manufacturer, choice.manufacturer);
    add(kYear, items.year, choice.year);
    return filters;
}

// The records of each name, in file order, handed out one after the other by their place among
// the records; once a name's records are all handed out, its last one is handed out again, so
// that a name the scan file lists more often than the data file holds it matches a record
// whatever the order of its lines. A scan file lists its games in the data file's order, so the
// record after the last one handed out is tried first; only a name out of that order builds the
// index of names, in which each name leads to its first record and each record to the next of the
// same name.
class RecordsByName {
public:
    explicit RecordsByName(const std::vector<std::string_view>& names)
        : names_(names), used_(names.size(), false) {}

    std::optional<size_t> next(std::string_view name) {
        if (cursor_ < names_.size() && !used_[cursor_] && names_[cursor_] == name)
            return take(cursor_++);
        if (first_.empty())
            index();
        auto it = first_.find(name);
        if (it == first_.end())
            return std::nullopt;
        size_t i = it->second;
        while (used_[i] && nextSame_[i] != kNone)
            i = nextSame_[i];
        it->second = i;
        return take(i);
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    size_t take(size_t i) {
        used_[i] = true;
        return i;
    }

    void index() {
        nextSame_.assign(names_.size(), kNone);
        first_.reserve(names_.size());
        for (size_t i = names_.size(); i-- > 0;) {
            auto [it, added] = first_.try_emplace(names_[i], i);
            if (!added) {
                nextSame_[i] = it->second;
                it->second = i;
            }
        }
    }

    const std::vector<std::string_view>& names_;
    std::vector<bool> used_;
    size_t cursor_ = 0;
    std::vector<size_t> nextSame_;
    std::unordered_map<std::string_view, size_t> first_;
};

} // namespace

GameList BuildGameList(DataFiles& files, Emu emu, const ListChoice& choice) {
    GameList list;
    const FilterItems& items = FilterComboItems(emu);
    bool known =
        choice.category >= 0 && static_cast<size_t>(choice.category) < items.category.size();
    Category category = known ? static_cast<Category>(choice.category) : Category::AllSupported;
    std::vector<Filter> filters = ActiveFilters(items, choice);

    std::shared_ptr<const ScanLines> scan;
    if (category == Category::Available || category == Category::Missing) {
        scan = files.scan(ScanFilePath(files, emu));
        if (!scan->ok()) {
            list.scanFileMissing = true;
            category = Category::AllSupported;
            scan.reset();
        }
    }

    std::shared_ptr<const RecordLines> records;
    if (!scan || !filters.empty())
        records = files.records(files.dataFilePath(emu));
    // Whether a record of the data file, by its place, belongs in the list.
    auto listed = [&](size_t i) {
        RecordCut record(records->lines()[i], records->names()[i]);
        return InCategory(record, category) && Passes(record, filters);
    };
    std::vector<std::string_view>& names = list.names;
    if (scan) {
        list.source = scan;
        char wanted = category == Category::Available ? 'Y' : 'N';
        std::optional<RecordsByName> byName;
        if (!filters.empty())
            byName.emplace(records->names());
        for (const ScanEntry& entry : scan->entries()) {
            std::optional<size_t> record = byName ? byName->next(entry.name) : std::nullopt;
            if (entry.flag == wanted && (!byName || (record && listed(*record))))
                names.push_back(entry.name);
        }
    } else {
        list.source = records;
        if (category == Category::AllSupported && filters.empty())
            names = records->names();
        else
            for (size_t i = 0; i < records->lines().size(); ++i)
                if (listed(i))
                    names.push_back(records->names()[i]);
    }

    // What is taken from the data file in its order is in list order when the file is.
    const bool sorted =
        scan ? std::is_sorted(names.begin(), names.end(), ListOrder) : records->sorted();
    if (!sorted)
        std::stable_sort(names.begin(), names.end(), ListOrder);
    return list;
}

} // namespace arvok

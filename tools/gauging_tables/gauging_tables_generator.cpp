// Writes the kit's copy of the federal gauging tables (27 CFR Part 30,
// Tables 1, 4, 5, 6 and 7): the transcription in data/reference/ttb-27cfr30/
// with the corrections of data/us-gauging/corrections.tsv applied, either as
// the arrays the library compiles in (gauging/federal_tables.inc) or as one
// corrected table in the transcription's own layout (data/us-gauging/*.tsv).
//
//   gauging_tables_generator REFERENCE_DIR CORRECTIONS KIND OUTPUT
//   KIND: inc, table1, table4, table5, table6 or table7
//
// Every value is read and written as the decimal it is printed as (whole
// units of its last place), so nothing is rounded on the way. A correction
// whose transcribed value is not the cell's, or a table that then breaks one
// of the exact relations between the tables, stops the generator with a
// message instead of a table.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "us_gauging_facts.hpp"

namespace {

// ---- The tables' shapes (the transcription's rows and columns) ----

constexpr int table1_readings = 207;        // hydrometer readings 0..206 proof
constexpr int table1_first_fahrenheit = 1;  // the printed 0 °F column is not transcribed
constexpr int table1_columns = 100;         // 1..100 °F
constexpr int table4_first_tenths = 10;     // 1.0 proof
constexpr int table4_rows = 1991;           // 1.0..200.0 proof in tenths
constexpr int proof_rows = 200;             // Tables 5 and 6: 1..200 proof
constexpr int table7_rows = 41;             // 0..200 proof in steps of 5
constexpr int table7_first_fahrenheit = 18;
constexpr int table7_columns = 42;          // 18..100 °F in steps of 2
constexpr int blank = -1;                   // a cell the table leaves empty

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "gauging_tables_generator: %s\n", message.c_str());
    std::exit(1);
}

// A decimal as whole units of 10^-places: "0.12016" at 5 places is 12016,
// "979.0" at 3 places is 979000. Empty text is a blank cell.
long long parse_units(const std::string& text, int places, const std::string& where) {
    if (text.empty()) return blank;
    long long units = 0;
    int fraction_digits = -1;
    for (const char c : text) {
        if (c == '.' && fraction_digits < 0) {
            fraction_digits = 0;
        } else if (c >= '0' && c <= '9') {
            units = units * 10 + (c - '0');
            if (fraction_digits >= 0) ++fraction_digits;
        } else {
            fail(where + ": not a decimal: '" + text + "'");
        }
    }
    if (fraction_digits < 0) fraction_digits = 0;
    if (fraction_digits > places) fail(where + ": more than " + std::to_string(places) + " decimals: " + text);
    for (; fraction_digits < places; ++fraction_digits) units *= 10;
    return units;
}

std::string units_text(long long units, int places) {
    if (units == blank) return "";
    std::string digits = std::to_string(units);
    if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
    if (places == 0) return digits;
    return digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
}

// A TSV file: '#' lines are comments, the first other line names the columns.
struct TsvFile {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, '\t')) fields.push_back(field);
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

TsvFile read_tsv(const std::string& path) {
    std::ifstream file(path);
    if (!file) fail("cannot read " + path);
    TsvFile tsv;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (tsv.columns.empty())
            tsv.columns = split_tabs(line);
        else
            tsv.rows.push_back(split_tabs(line));
    }
    return tsv;
}

const std::string& field(const std::vector<std::string>& row, std::size_t i, const std::string& where) {
    if (i >= row.size()) fail(where + ": too few fields");
    return row[i];
}

// ---- The tables, in units of their printed last place ----

struct Tables {
    long long t1[table1_readings][table1_columns];  // tenths of proof
    long long t4[table4_rows][2];                   // 1e-5 wine gallons, proof gallons per lb
    long long t5[proof_rows][2];                    // 1e-5 lb per wine gallon, per proof gallon
    long long t6[proof_rows][4];                    // 1e-2 alcohol, water; 1e-5 SG in air, in vacuum
    long long t7[table7_rows][table7_columns];      // 1e-3
};

const char* const table4_names[2] = {"wine_gallons_per_lb", "proof_gallons_per_lb"};
const char* const table5_names[2] = {"lb_per_wine_gallon", "lb_per_proof_gallon"};
const char* const table6_names[4] = {"alcohol_parts", "water_parts", "sg_air_60_60", "sg_vacuum_60_60"};
constexpr int table5_places[2] = {5, 5};
constexpr int table6_places[4] = {2, 2, 5, 5};

int whole_number(const std::string& text, const std::string& where) {
    return static_cast<int>(parse_units(text, 0, where));
}

void read_table1(const std::string& path, Tables& t) {
    const TsvFile tsv = read_tsv(path);
    if (tsv.columns.size() != 1 + table1_columns || tsv.rows.size() != table1_readings)
        fail(path + ": not 207 readings by 100 temperatures");
    for (int r = 0; r < table1_readings; ++r) {
        const std::string where = path + " reading " + std::to_string(r);
        if (whole_number(field(tsv.rows[r], 0, where), where) != r) fail(where + ": out of order");
        for (int c = 0; c < table1_columns; ++c)
            t.t1[r][c] = parse_units(field(tsv.rows[r], 1 + c, where), 1, where);
    }
}

void read_table4(const std::string& path, Tables& t) {
    const TsvFile tsv = read_tsv(path);
    if (tsv.rows.size() != table4_rows) fail(path + ": not 1991 rows");
    for (int i = 0; i < table4_rows; ++i) {
        const std::string where = path + " row " + std::to_string(i + 1);
        if (parse_units(field(tsv.rows[i], 0, where), 1, where) != table4_first_tenths + i)
            fail(where + ": out of order");
        for (int c = 0; c < 2; ++c) t.t4[i][c] = parse_units(field(tsv.rows[i], 1 + c, where), 5, where);
    }
}

// A table of one row per whole proof 1..200 (Tables 5 and 6), each column
// with its places.
template <std::size_t columns>
void read_proof_rows(const std::string& path, long long (&rows)[proof_rows][columns],
                     const int (&places)[columns]) {
    const TsvFile tsv = read_tsv(path);
    if (tsv.rows.size() != proof_rows) fail(path + ": not 200 rows");
    for (int i = 0; i < proof_rows; ++i) {
        const std::string where = path + " proof " + std::to_string(i + 1);
        if (whole_number(field(tsv.rows[i], 0, where), where) != i + 1) fail(where + ": out of order");
        for (std::size_t c = 0; c < columns; ++c)
            rows[i][c] = parse_units(field(tsv.rows[i], 1 + c, where), places[c], where);
    }
}

void read_table7(const std::string& path, Tables& t) {
    const TsvFile tsv = read_tsv(path);
    if (tsv.columns.size() != 1 + table7_columns || tsv.rows.size() != table7_rows)
        fail(path + ": not 41 proofs by 42 temperatures");
    for (int i = 0; i < table7_rows; ++i) {
        const std::string where = path + " proof " + std::to_string(5 * i);
        if (whole_number(field(tsv.rows[i], 0, where), where) != 5 * i) fail(where + ": out of order");
        for (int c = 0; c < table7_columns; ++c)
            t.t7[i][c] = parse_units(field(tsv.rows[i], 1 + c, where), 3, where);
    }
}

// ---- Corrections ----

// The cell a correction names, and the places of its table's values.
long long* correction_cell(Tables& t, const std::vector<std::string>& row, int& places,
                           const std::string& where) {
    const std::string& table = field(row, 0, where);
    const std::string& key = field(row, 1, where);
    const std::string& column = field(row, 2, where);
    const auto index_of = [&](const char* const* names, int count) {
        for (int i = 0; i < count; ++i)
            if (column == names[i]) return i;
        fail(where + ": no column '" + column + "' in Table " + table);
    };
    if (table == "1") {
        const int reading = whole_number(key, where);
        const int fahrenheit = whole_number(column, where);
        if (reading < 0 || reading >= table1_readings || fahrenheit < table1_first_fahrenheit ||
            fahrenheit >= table1_first_fahrenheit + table1_columns)
            fail(where + ": no such cell of Table 1");
        places = 1;
        return &t.t1[reading][fahrenheit - table1_first_fahrenheit];
    }
    if (table == "4") {
        const long long tenths = parse_units(key, 1, where);
        if (tenths < table4_first_tenths || tenths >= table4_first_tenths + table4_rows)
            fail(where + ": no such row of Table 4");
        places = 5;
        return &t.t4[tenths - table4_first_tenths][index_of(table4_names, 2)];
    }
    if (table == "5" || table == "6") {
        const int proof = whole_number(key, where);
        if (proof < 1 || proof > proof_rows) fail(where + ": no such row of Table " + table);
        if (table == "5") {
            places = 5;
            return &t.t5[proof - 1][index_of(table5_names, 2)];
        }
        const int c = index_of(table6_names, 4);
        places = table6_places[c];
        return &t.t6[proof - 1][c];
    }
    if (table == "7") {
        const int proof = whole_number(key, where);
        const int fahrenheit = whole_number(column, where);
        if (proof % 5 != 0 || proof / 5 >= table7_rows || fahrenheit % 2 != 0 ||
            fahrenheit < table7_first_fahrenheit ||
            (fahrenheit - table7_first_fahrenheit) / 2 >= table7_columns)
            fail(where + ": no such cell of Table 7");
        places = 3;
        return &t.t7[proof / 5][(fahrenheit - table7_first_fahrenheit) / 2];
    }
    fail(where + ": no Table " + table);
}

int apply_corrections(const std::string& path, Tables& t) {
    const TsvFile tsv = read_tsv(path);
    std::map<long long*, std::string> corrected;
    for (std::size_t i = 0; i < tsv.rows.size(); ++i) {
        const std::vector<std::string>& row = tsv.rows[i];
        const std::string where = path + " line " + std::to_string(i + 1) + " (Table " +
                                  field(row, 0, path) + ", " + field(row, 1, path) + ", " +
                                  field(row, 2, path) + ")";
        if (row.size() != 6 || row[5].empty()) fail(where + ": six fields wanted, the last the evidence");
        int places = 0;
        long long* cell = correction_cell(t, row, places, where);
        if (!corrected.emplace(cell, where).second) fail(where + ": the cell is corrected twice");
        if (*cell != parse_units(row[3], places, where))
            fail(where + ": the transcription has " + units_text(*cell, places) + ", not " + row[3]);
        *cell = parse_units(row[4], places, where);
    }
    return static_cast<int>(tsv.rows.size());
}

// ---- The relations every row keeps (docs/gauging.md) ----

// n / d rounded to the nearest whole number, halves up (n, d > 0).
long long divide_rounded(long long n, long long d) { return (2 * n + d) / (2 * d); }

void require(bool holds, const std::string& what) {
    if (!holds) fail("after the corrections, " + what);
}

void check_relations(const Tables& t) {
    for (int i = 0; i < table4_rows; ++i) {
        const long long tenths = table4_first_tenths + i;
        const std::string row = "Table 4 at " + units_text(tenths, 1) + " proof";
        // proof gallons per pound = wine gallons per pound x proof / 100, to 5 decimals.
        require(t.t4[i][1] == divide_rounded(t.t4[i][0] * tenths, 1000),
                row + ": proof gallons per lb is not wine gallons per lb x proof/100");
        if (i > 0)
            require(t.t4[i][0] >= t.t4[i - 1][0],
                    row + ": wine gallons per lb falls");
        // Whole proofs: wine gallons per lb = 1 / lb per wine gallon (Table 5), to 5 decimals.
        if (tenths % 10 == 0)
            require(t.t4[i][0] == divide_rounded(10000000000LL, t.t5[tenths / 10 - 1][0]),
                    row + ": wine gallons per lb is not 1 / Table 5");
    }
    const GaugingDecimal air = water_pounds_per_gallon_in_air;
    const GaugingDecimal legal = legal_ethanol_specific_gravity;
    for (int p = 1; p <= proof_rows; ++p) {
        const long long* r5 = t.t5[p - 1];
        const long long* r6 = t.t6[p - 1];
        const std::string row = " at " + std::to_string(p) + " proof";
        // lb per wine gallon = specific gravity in air x 8.32823, to 5 decimals.
        require(r5[0] == divide_rounded(r6[2] * air.units, 100000),
                "Table 5" + row + ": lb per wine gallon is not Table 6's specific gravity in air x 8.32823");
        // lb per proof gallon = lb per wine gallon x 100 / proof, within the rounding of both.
        if (r5[1] != blank) {
            const long long off = r5[1] * p - 100 * r5[0];
            require(2 * (off < 0 ? -off : off) <= p + 100,
                    "Table 5" + row + ": lb per proof gallon is not lb per wine gallon x 100/proof");
        }
        require(r6[0] == 50LL * p, "Table 6" + row + ": alcohol is not proof/2");
        // water = 100 x SG in vacuum - proof/2 x 0.7939, within a unit of the water's last place
        // (in units of 1e-5: water x 1000, SG x 100, proof/2 x 0.7939 = proof x 39695).
        const long long water_off = r6[1] * 1000 - (r6[3] * 100 - p * legal.units * 5);
        require(water_off > -1000 && water_off < 1000,
                "Table 6" + row + ": water is not 100 x SG in vacuum - proof/2 x 0.7939");
        // in air = in vacuum - 0.00116 x (1 - in vacuum), within 2 units of the last place.
        const long long buoyancy_off = (r6[3] - r6[2]) * 100000 - 116 * (100000 - r6[3]);
        require(buoyancy_off >= -200000 && buoyancy_off <= 200000,
                "Table 6" + row + ": the specific gravities in air and in vacuum disagree");
    }
    for (int i = 0; i < table7_rows; ++i) {
        require(t.t7[i][(60 - table7_first_fahrenheit) / 2] == 1000,
                "Table 7 at " + std::to_string(5 * i) + " proof: the factor at 60 F is not 1.000");
        for (int c = 1; c < table7_columns; ++c)
            if (t.t7[i][c - 1] != blank)
                require(t.t7[i][c] <= t.t7[i][c - 1],
                        "Table 7 at " + std::to_string(5 * i) + " proof: the factor rises with the temperature");
    }
    for (int r = 0; r < table1_readings; ++r) {
        if (r <= 200)
            require(t.t1[r][60 - table1_first_fahrenheit] == 10LL * r,
                    "Table 1 at reading " + std::to_string(r) + ", 60 F: not the reading itself");
        for (int c = 0; c < table1_columns && r > 0; ++c)
            if (t.t1[r][c] != blank && t.t1[r - 1][c] != blank)
                require(t.t1[r][c] > t.t1[r - 1][c],
                        "Table 1 at reading " + std::to_string(r) + ", " +
                            std::to_string(c + table1_first_fahrenheit) + " F: not above the reading below");
    }
}

// ---- Output ----

const char* const provenance =
    "Written by tools/gauging_tables/gauging_tables_generator.cpp from the transcription in\n"
    "data/reference/ttb-27cfr30/ (27 CFR Part 30, Subpart E) with the corrections of\n"
    "data/us-gauging/corrections.tsv; do not edit.";

void write_prefixed(std::FILE* out, const char* prefix, const char* text) {
    std::fputs(prefix, out);
    for (const char* c = text; *c != '\0'; ++c) {
        std::fputc(*c, out);
        if (*c == '\n') std::fputs(prefix, out);
    }
    std::fputc('\n', out);
}

template <std::size_t columns>
void write_array(std::FILE* out, const char* type, const char* name, const long long (*rows)[columns],
                 int row_count, const char* comment) {
    std::fprintf(out, "\n// %s\nconstexpr %s %s[%d][%zu] = {\n", comment, type, name, row_count, columns);
    for (int r = 0; r < row_count; ++r) {
        std::fputs("    {", out);
        for (std::size_t c = 0; c < columns; ++c) std::fprintf(out, c == 0 ? "%lld" : ",%lld", rows[r][c]);
        std::fputs("},\n", out);
    }
    std::fputs("};\n", out);
}

void write_inc(std::FILE* out, const Tables& t, int corrections) {
    write_prefixed(out, "// ", provenance);
    std::fprintf(out, "// %d cells corrected. Each value in units of its table's last printed place; -1 is\n"
                      "// a cell the table leaves empty.\n", corrections);
    write_array(out, "std::int16_t", "table1_cells", t.t1, table1_readings,
                "Table 1: true proof in tenths, [reading 0..206][1..100 F].");
    write_array(out, "std::int32_t", "table4_rows", t.t4, table4_rows,
                "Table 4: 1e-5 wine gallons and proof gallons per pound, [proof 1.0..200.0 in tenths].");
    write_array(out, "std::int32_t", "table5_rows", t.t5, proof_rows,
                "Table 5: 1e-5 lb per wine gallon and per proof gallon, [proof 1..200].");
    write_array(out, "std::int32_t", "table6_rows", t.t6, proof_rows,
                "Table 6: 1e-2 alcohol and water parts; 1e-5 specific gravity in air and in vacuum, [proof 1..200].");
    write_array(out, "std::int16_t", "table7_cells", t.t7, table7_rows,
                "Table 7: 1e-3 volume factor, [proof 0..200 in fives][18..100 F in twos].");
}

void write_tsv_header(std::FILE* out, const char* title) {
    std::fprintf(out, "# %s\n", title);
    write_prefixed(out, "# ", provenance);
}

void write_table(std::FILE* out, const std::string& kind, const Tables& t) {
    if (kind == "table1") {
        write_tsv_header(out, "27 CFR 30.61 Table 1: true proof at 60 F of a hydrometer reading (rows) at a "
                              "temperature in F (columns); empty: not tabulated.");
        std::fputs("reading", out);
        for (int c = 0; c < table1_columns; ++c) std::fprintf(out, "\tF%d", c + table1_first_fahrenheit);
        std::fputc('\n', out);
        for (int r = 0; r < table1_readings; ++r) {
            std::fprintf(out, "%d", r);
            for (int c = 0; c < table1_columns; ++c) std::fprintf(out, "\t%s", units_text(t.t1[r][c], 1).c_str());
            std::fputc('\n', out);
        }
    } else if (kind == "table4") {
        write_tsv_header(out, "27 CFR 30.64 Table 4: wine gallons and proof gallons per pound (in air) at each "
                              "tenth of proof.");
        std::fprintf(out, "proof\t%s\t%s\n", table4_names[0], table4_names[1]);
        for (int i = 0; i < table4_rows; ++i)
            std::fprintf(out, "%s\t%s\t%s\n", units_text(table4_first_tenths + i, 1).c_str(),
                         units_text(t.t4[i][0], 5).c_str(), units_text(t.t4[i][1], 5).c_str());
    } else if (kind == "table5") {
        write_tsv_header(out, "27 CFR 30.65 Table 5: pounds (in air) per wine gallon at 60 F and per proof gallon "
                              "(printed from 60 proof).");
        std::fprintf(out, "proof\t%s\t%s\n", table5_names[0], table5_names[1]);
        for (int p = 1; p <= proof_rows; ++p)
            std::fprintf(out, "%d\t%s\t%s\n", p, units_text(t.t5[p - 1][0], 5).c_str(),
                         units_text(t.t5[p - 1][1], 5).c_str());
    } else if (kind == "table6") {
        write_tsv_header(out, "27 CFR 30.66 Table 6: alcohol and water in 100 volumes of spirits at 60 F, and "
                              "specific gravity 60/60 F in air and in vacuum.");
        std::fprintf(out, "proof\t%s\t%s\t%s\t%s\n", table6_names[0], table6_names[1], table6_names[2],
                     table6_names[3]);
        for (int p = 1; p <= proof_rows; ++p) {
            std::fprintf(out, "%d", p);
            for (int c = 0; c < 4; ++c)
                std::fprintf(out, "\t%s", units_text(t.t6[p - 1][c], table6_places[c]).c_str());
            std::fputc('\n', out);
        }
    } else if (kind == "table7") {
        write_tsv_header(out, "27 CFR 30.67 Table 7: factor correcting a volume at F (columns) to 60 F, by proof "
                              "(rows); empty: not tabulated.");
        std::fputs("proof", out);
        for (int c = 0; c < table7_columns; ++c) std::fprintf(out, "\tF%d", table7_first_fahrenheit + 2 * c);
        std::fputc('\n', out);
        for (int i = 0; i < table7_rows; ++i) {
            std::fprintf(out, "%d", 5 * i);
            for (int c = 0; c < table7_columns; ++c) std::fprintf(out, "\t%s", units_text(t.t7[i][c], 3).c_str());
            std::fputc('\n', out);
        }
    } else {
        fail("unknown kind '" + kind + "' (inc, table1, table4, table5, table6, table7)");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s REFERENCE_DIR CORRECTIONS KIND OUTPUT\n", argv[0]);
        return 2;
    }
    const std::string reference = argv[1];
    const std::string kind = argv[3];
    static Tables tables;
    read_table1(reference + "/table1_true_proof.tsv", tables);
    read_table4(reference + "/table4_gallons_per_pound.tsv", tables);
    read_proof_rows(reference + "/table5_weight_per_gallon.tsv", tables.t5, table5_places);
    read_proof_rows(reference + "/table6_volumes_sg.tsv", tables.t6, table6_places);
    read_table7(reference + "/table7_volume_correction.tsv", tables);
    const int corrections = apply_corrections(argv[2], tables);
    check_relations(tables);
    std::FILE* out = std::fopen(argv[4], "wb");
    if (out == nullptr) fail(std::string("cannot write ") + argv[4]);
    if (kind == "inc")
        write_inc(out, tables, corrections);
    else
        write_table(out, kind, tables);
    return std::fclose(out) == 0 ? 0 : 1;
}

# Every program's entry point, for the targets that call it in-process (the
# in-process runners of tests/support and the fuzz targets): one entry
# "<program>|<entry function>|<entry header>|<entry library>" per program.
set(vlekit_program_entries
    "vlemodel|vlemodel_run|vlemodel_entry.hpp|vlemodel_entry"
    "mol2mass|mol2mass_run|converters.hpp|converters"
    "mass2mol|mass2mol_run|converters.hpp|converters"
    "boiltab|boiltab_run|boiltab_entry.hpp|boiltab_entry"
    "azeotab|azeotab_run|azeotab_entry.hpp|azeotab_entry"
    "vletab|vletab_run|vletab_edition.hpp|vletab_entry"
    "vletab-compact|vletab_run|vletab_edition.hpp|vletab-compact_entry"
    "vletab-liquid|vletab_run|vletab_edition.hpp|vletab-liquid_entry"
    "vletab-liquid-compact|vletab_run|vletab_edition.hpp|vletab-liquid-compact_entry")

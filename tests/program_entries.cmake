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
    "vletab-liquid-compact|vletab_run|vletab_edition.hpp|vletab-liquid-compact_entry"
    "bubblepoint|bubblepoint_run|phase_point_entry.hpp|phase_point_entry"
    "dewpoint|dewpoint_run|phase_point_entry.hpp|phase_point_entry"
    "mass2vol|mass2vol_run|alcohol_programs.hpp|alcohol_entry"
    "vol2mass|vol2mass_run|alcohol_programs.hpp|alcohol_entry"
    "alcoholometer|alcoholometer_run|alcohol_programs.hpp|alcohol_entry"
    "dilute|dilute_run|alcohol_programs.hpp|alcohol_entry"
    "vle|vle_run|vle_entry.hpp|vle_entry")

# vlekit_split_program_entry(<entry>): sets entry_program, entry_function,
# entry_header and entry_library from one entry of the list.
macro(vlekit_split_program_entry entry)
  string(REPLACE "|" ";" entry_fields "${entry}")
  list(GET entry_fields 0 entry_program)
  list(GET entry_fields 1 entry_function)
  list(GET entry_fields 2 entry_header)
  list(GET entry_fields 3 entry_library)
endmacro()

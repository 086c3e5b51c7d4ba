/* Places the records of the equilibrium grid (section .vletab_grid) in a
   segment of their own after all other read-only data: one page of address
   space left free before them makes the linker start a new segment, which the
   kernel maps apart. The kernel maps a file's pages in 64 KiB stretches
   around each page a run touches, but never beyond the mapping: the data
   every run reads then brings in none of the records, and a query brings in
   the stretch around the two rows it reads. Added to the linker's own
   script, not replacing it. */
SECTIONS
{
  .vletab_grid ALIGN(CONSTANT(MAXPAGESIZE)) + CONSTANT(MAXPAGESIZE) :
  {
    KEEP(*(.vletab_grid))
  }
}
INSERT AFTER .gcc_except_table;

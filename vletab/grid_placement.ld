/* Places the equilibrium grid (section .vletab_grid) at the end of the
   read-only data, after the unwinding tables that the C runtime reads at every
   start. The grid then shares its first pages, where the pressure index lies,
   with data every run touches anyway, and nothing else sits beside it: a query
   brings into memory the pages around the two rows it reads and no more (the
   kernel maps a file's pages around each one touched). Added to the linker's
   own script, not replacing it. */
SECTIONS
{
  .vletab_grid : { KEEP(*(.vletab_grid)) }
}
INSERT AFTER .gcc_except_table;

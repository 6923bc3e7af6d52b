// The program's settings kept in the registry store: seeded on first start, read into the
// shared state.
#pragma once

// Seeds BackUpDir and OrgDir when missing (base folder + "Backup/" and + "DATA/"), then reads
// P2M, Numeric, LogoBold, BackUpDir, OrgDir and CoverPrint into the shared state.
void LoadConfig();

# The fuzz targets, with the headers each one uses.
verolune_fuzz_target(fuzz_integer_text fuzz_check.h)
verolune_fuzz_target(fuzz_convert_command character_input.h fuzz_check.h)
verolune_fuzz_target(fuzz_party_csv fuzz_check.h)

/* Looks up, with dlsym, every function that callers in other languages bind by name from
 * libzubbidi.so, in the order of their function table, and prints one line per name:
 *   <slot> <name> found|missing
 * Each name is also taken from zubbidi.h (in an unevaluated sizeof), so a name missing from the
 * header does not compile.
 * Usage: zubbidi-exported-slots <library>
 * Exits 0 when every name was found, 1 otherwise. */
#include <dlfcn.h>
#include <stdio.h>

#include "zubbidi.h"

/* Builds one row from a single token: the text comes from #name and the size from the identifier
   itself, so the looked-up string and the name checked against the header cannot drift apart.
   SLOT(zubbidi_free_string) becomes {"zubbidi_free_string", sizeof(&zubbidi_free_string)}. As
   sizeof does not evaluate its operand, no row refers to the symbol itself, and the program links
   without the library. */
#define SLOT(name) {#name, sizeof(&name)}

/* A row does not hold its slot number; that is its position in the array. */
struct slot {
  const char* name;
  size_t declared; /* only there to make the compiler look the name up in the header */
};

/* The order is part of the output, because main prints the index as the slot: zubbidi_open_printer
   is 0 and zubbidi_close_printer is 1. A row added or removed in the middle renumbers every row
   after it. */
static const struct slot slots[] = {
    SLOT(zubbidi_open_printer),
    SLOT(zubbidi_close_printer),
    SLOT(zubbidi_get_ieee1284_device_id),
    SLOT(zubbidi_is_maintenance_mode_acceptable),
    SLOT(zubbidi_fetch_firmware_version),
    SLOT(zubbidi_update_firmware),
    SLOT(zubbidi_fetch_identifiers),
    SLOT(zubbidi_fetch_ip_address_configuration),
    SLOT(zubbidi_update_ip_address_configuration),
    SLOT(zubbidi_update_ipv4_address),
    SLOT(zubbidi_fetch_hostname),
    SLOT(zubbidi_update_hostname),
    SLOT(zubbidi_update_print_head_serial_number),
    SLOT(zubbidi_update_v_rating),
    SLOT(zubbidi_update_color_firing_adjustment),
    SLOT(zubbidi_reset_color_firing_adjustment),
    SLOT(zubbidi_update_white_firing_adjustment),
    SLOT(zubbidi_reset_white_firing_adjustment),
    SLOT(zubbidi_update_white_color_alignment),
    SLOT(zubbidi_reset_white_color_alignment),
    SLOT(zubbidi_update_white_special_alignment),
    SLOT(zubbidi_reset_white_special_alignment),
    SLOT(zubbidi_execute_carriage_speed_adjustment),
    SLOT(zubbidi_update_carriage_round_trip_misalignment_correction),
    SLOT(zubbidi_reset_carriage_round_trip_misalignment_correction),
    SLOT(zubbidi_update_belt_pitch_print_head_length_correction),
    SLOT(zubbidi_update_local_time),
    SLOT(zubbidi_fetch_local_time),
    SLOT(zubbidi_update_circulation_schedule),
    SLOT(zubbidi_fetch_circulation_schedule),
    SLOT(zubbidi_fetch_log),
    SLOT(zubbidi_fetch_parts_log),
    SLOT(zubbidi_fetch_parts_log_common),
    SLOT(zubbidictrl_fetch_parts_log),
    SLOT(zubbidi_fetch_live_status),
    SLOT(zubbidi_fetch_live_status_vok8),
    SLOT(zubbidi_fetch_live_status_vok8sp),
    SLOT(zubbidi_fetch_live_status_vok8sp_enhance),
    SLOT(zubbidi_fetch_live_status_vok500),
    SLOT(zubbidi_load_eeprom_block_data),
    SLOT(zubbidi_free_eeprom_block_data),
    SLOT(zubbidi_update_print_head_serial_number_with_index),
    SLOT(zubbidi_update_v_rating_with_index),
    SLOT(zubbidi_update_v_rating_adjustment),
    SLOT(zubbidi_reset_v_rating_adjustment),
    SLOT(zubbidi_update_color_firing_adjustment_with_index),
    SLOT(zubbidi_reset_color_firing_adjustment_with_index),
    SLOT(zubbidi_update_white_firing_adjustment_with_index),
    SLOT(zubbidi_reset_white_firing_adjustment_with_index),
    SLOT(zubbidi_update_special_firing_adjustment_with_index),
    SLOT(zubbidi_reset_special_firing_adjustment_with_index),
    SLOT(zubbidi_update_color_heads_alignment),
    SLOT(zubbidi_update_white_heads_alignment),
    SLOT(zubbidi_update_special_heads_alignment),
    SLOT(zubbidi_reset_color_heads_alignment),
    SLOT(zubbidi_reset_white_heads_alignment),
    SLOT(zubbidi_reset_special_heads_alignment),
    SLOT(zubbidi_update_humidify_schedule),
    SLOT(zubbidi_fetch_humidify_schedule),
    SLOT(zubbidi_update_humidify_extension),
    SLOT(zubbidi_fetch_humidify_extension),
    SLOT(zubbidi_fetch_firmware_version_for_vok8),
    SLOT(zubbidi_free_string),
    SLOT(zubbidictrl_fetch_live_status),
    SLOT(zubbidictrl_fetch_live_status_vok8),
    SLOT(zubbidictrl_fetch_live_status_vok8sp),
    SLOT(zubbidictrl_fetch_live_status_vok8sp_enhance),
    SLOT(zubbidictrl_fetch_live_status_vok500),
    SLOT(zubbidi_reset_belt_pitch_print_head_length_correction_vok500),
    SLOT(zubbidi_update_belt_pitch_print_head_length_correction_vok500),
    SLOT(zubbidi_fetch_firmware_version_for_vok500),
    SLOT(zubbidi_update_v_rating_with_index_vok500),
    SLOT(zubbidi_update_firmware_vok500),
};

/* Status 2 is kept for a wrong call, so a caller can tell it from 1, which means that the library
   did not load or lacks a name. */
int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s <library>\n", argv[0]);
    return 2;
  }
  /* RTLD_NOW binds the library's own undefined functions at once, so an unresolved dependency
     fails here and not in the middle of the list. RTLD_LOCAL keeps its symbols out of the global
     scope; they are reached through this handle. */
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  int missing = 0;
  /* A missing name does not end the loop, so one run lists every gap. */
  for (size_t i = 0; i < sizeof slots / sizeof slots[0]; ++i) {
    /* The size of a pointer is never 0, so the outcome rests on dlsym; the first test merely reads
       the field. */
    const int found = slots[i].declared != 0 && dlsym(library, slots[i].name) != NULL;
    printf("%zu %s %s\n", i, slots[i].name, found ? "found" : "missing");
    missing += !found;
  }
  dlclose(library);
  /* The count is reduced to 0 or 1, since an exit status keeps only its low eight bits and 256
     missing names would otherwise look like success. */
  return missing == 0 ? 0 : 1;
}

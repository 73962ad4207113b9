/* The C interface of the printer-communication library: plain C functions that never let an
 * exception out. Failures come back in a caller-owned error record; heap results go back to the
 * library's release functions. Compiles as C11 and as C++. */
#ifndef ZUBBIDI_H
#define ZUBBIDI_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifndef __cplusplus
#include <assert.h> /* static_assert in C11 */
#endif

/* Only these functions leave the library; everything else is built with hidden visibility. */
#if defined(__GNUC__)
#define ZUBBIDI_EXPORT __attribute__((visibility("default")))
#else
#define ZUBBIDI_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A printer opened by zubbidi_open_printer or zubbidi_open_network_printer; opaque to callers. */
typedef struct zubbidi_printer_tag zubbidi_printer_tag;

/* The library's result codes in zubbidi_error_tag.code; 0 is success. Any other non-zero code is
 * the printer's own result code, passed on unchanged. */
enum zubbidi_result_code {
  ZUBBIDI_INVALID_ARGUMENT = 1000,
  ZUBBIDI_INVALID_PRINTER_NAME = 1001,
  ZUBBIDI_NOT_SUPPORTED = 1002, /* also: nothing listens on the printer's port (connection refused) */
  ZUBBIDI_NOT_REACHABLE = 1003,
  ZUBBIDI_ACCESS_DENIED = 1004,
  ZUBBIDI_TIMEOUT = 1005,
  ZUBBIDI_UNEXPECTED_REPLY = 1006,
  ZUBBIDI_OUT_OF_MEMORY = 1007,
  ZUBBIDI_SYSTEM_SERVICE = 1008,
  ZUBBIDI_USB_PORT_BUSY = 1009,
  ZUBBIDI_USB_READ = 1010,
  ZUBBIDI_CONNECTION = 1011,
  ZUBBIDI_OTHER = -1
};

/* Written only when the caller passes one. `message` is null or constant text of the library:
 * valid while the library is loaded, never released. */
typedef struct zubbidi_error_tag {
  int32_t code;
  const char* message;
} zubbidi_error_tag;

/* A raw record returned by value; `data` holds exactly `size` bytes and is released with
 * zubbidi_free_bytes. All zero on failure. */
typedef struct zubbidi_bytes_tag {
  size_t size;
  uint8_t* data;
} zubbidi_bytes_tag;

/* Each member in network byte order: the first octet of the dotted form first. */
typedef struct zubbidi_ipv4_address_tag {
  uint8_t ip_address[4];
  uint8_t subnet_mask[4];
  uint8_t default_gateway[4];
} zubbidi_ipv4_address_tag;

/* Callers in other languages lay these records out by hand, so their layout is fixed. */
static_assert(sizeof(zubbidi_error_tag) == 2 * sizeof(void*), "zubbidi_error_tag size");
static_assert(offsetof(zubbidi_error_tag, code) == 0, "zubbidi_error_tag code offset");
static_assert(offsetof(zubbidi_error_tag, message) == sizeof(void*), "zubbidi_error_tag message offset");
static_assert(sizeof(zubbidi_bytes_tag) == 2 * sizeof(void*), "zubbidi_bytes_tag size");
static_assert(offsetof(zubbidi_bytes_tag, size) == 0, "zubbidi_bytes_tag size offset");
static_assert(offsetof(zubbidi_bytes_tag, data) == sizeof(size_t), "zubbidi_bytes_tag data offset");
static_assert(sizeof(zubbidi_ipv4_address_tag) == 12, "zubbidi_ipv4_address_tag size");
static_assert(offsetof(zubbidi_ipv4_address_tag, ip_address) == 0, "ip_address offset");
static_assert(offsetof(zubbidi_ipv4_address_tag, subnet_mask) == 4, "subnet_mask offset");
static_assert(offsetof(zubbidi_ipv4_address_tag, default_gateway) == 8, "default_gateway offset");

/* A printer of the spooler by its name (UTF-8). Nothing is looked up yet: an unknown name opens
 * and its first call fails. Null on failure. */
ZUBBIDI_EXPORT zubbidi_printer_tag* zubbidi_open_printer(const char* printer_name, zubbidi_error_tag* error);
/* A printer at a network address (host name or dotted IPv4 text); resolved on the first call. */
ZUBBIDI_EXPORT zubbidi_printer_tag* zubbidi_open_network_printer(const char* printer_name,
                                                                 zubbidi_error_tag* error);
/* Null does nothing. Must not run while another call uses the same handle. */
ZUBBIDI_EXPORT void zubbidi_close_printer(zubbidi_printer_tag* printer);

/* Release a text result or the `data` of a byte buffer; null does nothing. */
ZUBBIDI_EXPORT void zubbidi_free_string(char* text);
ZUBBIDI_EXPORT void zubbidi_free_bytes(uint8_t* data);

/* 1 for a USB printer, 2 for a network printer, 0 on failure. */
ZUBBIDI_EXPORT int32_t zubbidi_get_connection_interface(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* JSON text {"device":…,"driver":…} from the spooler's driver; nothing is sent to the printer. */
ZUBBIDI_EXPORT char* zubbidi_get_device_info(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* Not available: always all zero with {-1, "not implemented"}. */
ZUBBIDI_EXPORT zubbidi_ipv4_address_tag zubbidi_fetch_ipv4_address(zubbidi_printer_tag* printer,
                                                                   zubbidi_error_tag* error);

/* Status and information queries. Each sends one request and waits for its reply. JSON results
 * are compact with their members sorted by name; text and JSON results are released with
 * zubbidi_free_string, byte results with zubbidi_free_bytes. On failure: null, all-zero bytes or
 * 0, with the error record filled (the printer's refusal as its own result code). */
ZUBBIDI_EXPORT char* zubbidi_fetch_printer_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_firmware_version(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* {"realtime_status":…,"serial_number":…} */
ZUBBIDI_EXPORT char* zubbidi_fetch_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* Plain text, not JSON. */
ZUBBIDI_EXPORT char* zubbidi_fetch_serial_number(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_identifiers(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* A JSON array with one number per version byte; the _raw form gives the bytes. */
ZUBBIDI_EXPORT char* zubbidi_fetch_ink_versions(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_ink_versions_raw(zubbidi_printer_tag* printer,
                                                                zubbidi_error_tag* error);
/* Plain text, not JSON. */
ZUBBIDI_EXPORT char* zubbidi_fetch_hostname(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_local_time(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_circulation_schedule(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* 1: the address comes from DHCP; 0: a fixed address, or a failure (see the error record). */
ZUBBIDI_EXPORT int32_t zubbidi_fetch_ip_address_configuration(zubbidi_printer_tag* printer,
                                                              zubbidi_error_tag* error);
/* The status records: decoded to JSON, or the whole record (result byte first) undecoded. */
ZUBBIDI_EXPORT char* zubbidi_fetch_realtime_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_realtime_status_raw(zubbidi_printer_tag* printer,
                                                                   zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_realtime_status_ex(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_realtime_status_ex_raw(zubbidi_printer_tag* printer,
                                                                      zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_live_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_live_status_raw(zubbidi_printer_tag* printer,
                                                               zubbidi_error_tag* error);

#ifdef __cplusplus
}
#endif

#endif /* ZUBBIDI_H */

// Placeholder until the store's format lands; see SaveStore.h.

// Stands in for a layer that has no sources yet, so that the build configures.

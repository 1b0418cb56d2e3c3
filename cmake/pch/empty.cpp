// Nothing of its own: this target only makes the precompiled headers that others reuse.

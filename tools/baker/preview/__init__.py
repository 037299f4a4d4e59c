"""Pictures of the sources, for the people who edit them."""
